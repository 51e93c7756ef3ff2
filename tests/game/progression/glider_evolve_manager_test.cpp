/*
 * Checks how a level number and the glider's local level lead to one upgrade record, first on a
 * small hand-made table and then on the shipped one. The fixture's StartGame loads the scene and
 * sets the manager pointers, so UseFixtureTable and LookUp must follow it. LookUp writes the level
 * and the local level straight into the managers and asks for the current part, while the purchase
 * test reaches the same state by buying. The last test builds its own scenes with the glider
 * manager alone, to see what a refused or absent table leaves behind.
 */
#include "game/progression/glider_evolve_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "progression_scene.h"

namespace loftwing::testing {
namespace {

using game::GliderPartName;
using game::PowerupType;

// A stage whose upgrade k has mass 10 x stage + k, so a found record tells which step it is.
game::GliderPartProgression Stage(int partIndex, GliderPartName name, int upgrades = 5) {
  game::GliderPartProgression stage;
  stage.partIndex = partIndex;
  stage.gliderPartName = name;
  for (int k = 0; k < upgrades; ++k) {
    game::GliderPartItemSO& item = stage.upgrades.emplace_back();
    item.gliderPartName = name;
    item.mass = static_cast<float>(10 * partIndex + k);
    item.launchForce = 30.0f + static_cast<float>(k);
  }
  return stage;
}

game::LevelGliderData Level(int number, std::vector<game::GliderPartProgression> parts) {
  game::LevelGliderData level;
  level.levelIndex = number;
  // Differs by level, so the speed tells which level's data was found: level 2 has 42.
  level.maxSpeed = 40.0f + static_cast<float>(number);
  level.parts = std::move(parts);
  return level;
}

class GliderEvolveTest : public ProgressionTest {
 protected:
  // Level 1: three full stages with both wings, listed out of order; level 2: one short stage;
  // level 3: a left wing only; level 5: no stages; level 6: a first stage without upgrades.
  void UseFixtureTable() {
    // Replaces the table loaded by StartGame. Levels and stages are listed out of order so that a
    // lookup by position instead of by number would find the wrong record, and level 4 is left out
    // so that one lookup has no data.
    gliders->levelGliderDatas = {
        Level(3, {Stage(1, GliderPartName::Body), Stage(2, GliderPartName::LeftWing)}),
        Level(1, {Stage(2, GliderPartName::LeftWing), Stage(1, GliderPartName::Body),
                  Stage(3, GliderPartName::RightWing)}),
        Level(2, {Stage(1, GliderPartName::Body, 3)}),
        Level(5, {}),
        Level(6, {Stage(1, GliderPartName::Body, 0), Stage(2, GliderPartName::TopWing)}),
    };
  }

  const game::GliderPartItemSO* LookUp(int level, int localLevel) {
    // levelIndex counts from 0, while the table's level numbers count from 1.
    levels->levelIndex = level - 1;
    model(PowerupType::Glider).localLevel = localLevel;
    return gliders->GetCurrPartSO();
  }
};

TEST_F(GliderEvolveTest, TheGliderCountPicksTheStageAndStepOrWarnsWhatIsMissing) {
  StartGame();
  UseFixtureTable();
  struct Case {
    int level;
    int localLevel;
    std::optional<float> mass;  // of the record found
    std::string warning;        // when none is found
  };
  // Five steps make a stage: the stage is (localLevel - 1) / 5 + 1 and the step is the remainder.
  // Local level 6 gives stage 2, step 0, mass 20; 15 gives stage 3, step 4, mass 34; 16 asks for a
  // fourth stage, which level 1 lacks. In level 2, local level 4 gives step 3 of a stage with just
  // three upgrades.
  const Case cases[] = {
      {1, 1, 10.0f, ""},
      {1, 5, 14.0f, ""},
      {1, 6, 20.0f, ""},
      {1, 15, 34.0f, ""},
      {1, 16, std::nullopt, "GliderPartProgression NOT found for part: 4 (level 1)"},
      {2, 3, 12.0f, ""},
      {2, 4, std::nullopt, "UpgradeIndex 4 (arrayIdx 3) out of range for part 1 (level 2)"},
      {4, 1, std::nullopt, "LevelGliderData NOT found for level: 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", localLevel " +
                 std::to_string(c.localLevel));
    // A failed lookup must also clear the current part. Without a record in force beforehand, a
    // stale one could not show up in the CurrentPartSO check.
    ASSERT_NE(LookUp(1, 1), nullptr);  // a record in force before each case
    log().Clear();
    const game::GliderPartItemSO* found = LookUp(c.level, c.localLevel);
    EXPECT_EQ(gliders->CurrentPartSO(), found);
    if (c.mass) {
      ASSERT_NE(found, nullptr);
      // Masses here are small whole numbers, which a float holds exactly, so an exact comparison
      // works.
      EXPECT_EQ(found->mass, *c.mass);
      EXPECT_TRUE(log().lines().empty());
    } else {
      EXPECT_EQ(found, nullptr);
      ASSERT_EQ(log().lines().size(), 1u);
      EXPECT_EQ(log().lines()[0].level, engine::LogLevel::Warning);
      EXPECT_EQ(log().lines()[0].message, c.warning);
    }
  }
}

TEST_F(GliderEvolveTest, FullyUpgradedAndSeparateWingsFollowTheLevelsStages) {
  StartGame();
  UseFixtureTable();
  EXPECT_FALSE(gliders->IsGliderFullyUpgraded(1, 14));
  // Three stages of five upgrades make 15 steps.
  EXPECT_TRUE(gliders->IsGliderFullyUpgraded(1, 15));
  EXPECT_FALSE(gliders->IsGliderFullyUpgraded(2, 2));
  EXPECT_TRUE(gliders->IsGliderFullyUpgraded(2, 3));  // the first stage's three upgrades count
  EXPECT_FALSE(gliders->IsGliderFullyUpgraded(6, 9));
  // Two stages at the assumed five steps each make 10, even though the first stage lists none.
  EXPECT_TRUE(gliders->IsGliderFullyUpgraded(6, 10));    // no upgrades listed: five are assumed
  EXPECT_FALSE(gliders->IsGliderFullyUpgraded(5, 100));  // no stages
  EXPECT_FALSE(gliders->IsGliderFullyUpgraded(9, 100));  // no data

  EXPECT_TRUE(gliders->LevelUsesSeparateWings(1));
  EXPECT_FALSE(gliders->LevelUsesSeparateWings(3));  // a left wing alone
  EXPECT_FALSE(gliders->LevelUsesSeparateWings(9));

  // GetPartProgression returns null for an absent stage or level without logging, unlike
  // GetCurrPartSO, which warns. The log is cleared here so the check below covers these calls
  // alone.
  log().Clear();
  ASSERT_NE(gliders->GetPartProgression(1, 2), nullptr);
  // Stage 2 is listed first in the table, so this holds only when the search goes by partIndex.
  EXPECT_EQ(gliders->GetPartProgression(1, 2)->gliderPartName, GliderPartName::LeftWing);
  EXPECT_EQ(gliders->GetPartProgression(1, 4), nullptr);
  EXPECT_EQ(gliders->GetPartProgression(9, 1), nullptr);
  EXPECT_TRUE(log().lines().empty());
  levels->levelIndex = 1;
  ASSERT_NE(gliders->GetCurrentLevelData(), nullptr);
  EXPECT_EQ(gliders->GetCurrentLevelData()->maxSpeed, 42.0f);
}

TEST_F(GliderEvolveTest, BuyingTheGliderWalksItsPartsUntilItIsDisabledForTheLevel) {
  StartGame();
  powerups->UpdatePowerupModelsForLevel(1);
  const int stages = static_cast<int>(gliders->GetCurrentLevelData()->parts.size());
  game::PowerupModel& glider = model(PowerupType::Glider);
  // The local level starts at 1, so stages * 5 - 1 purchases reach the last step. The loop checks
  // before each purchase that the glider can still be bought; the last one disables it.
  for (int bought = 1; bought < stages * 5; ++bought) {
    EXPECT_FALSE(glider.disabledForLevel);
    Buy(PowerupType::Glider);
    const game::GliderPartItemSO* part = gliders->GetCurrPartSO();
    ASSERT_NE(part, nullptr);
    // After this many purchases the local level is bought + 1, so the stage is bought / 5 + 1: the
    // fifth purchase gives local level 6 and moves on to stage 2.
    EXPECT_EQ(part->gliderPartName, gliders->GetPartProgression(1, bought / 5 + 1)->gliderPartName);
  }
  EXPECT_EQ(glider.localLevel, stages * 5);
  EXPECT_TRUE(glider.disabledForLevel);
}

TEST_F(GliderEvolveTest, EveryShippedLevelHasGliderDataThatPassesTheLookups) {
  StartGame();
  const int levelCount = game::LevelManager::CountLevelDatabaseFiles();
  ASSERT_GE(levelCount, 20);
  log().Clear();
  for (int number = 1; number <= levelCount; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    levels->levelIndex = number - 1;
    const game::LevelGliderData* data = gliders->GetCurrentLevelData();
    ASSERT_NE(data, nullptr);
    EXPECT_GT(data->maxSpeed, 0.0f);
    const game::GliderPartProgression* first = gliders->GetPartProgression(number, 1);
    ASSERT_NE(first, nullptr);
    // The glider's position is its body's, so the body comes first.
    EXPECT_EQ(first->gliderPartName, GliderPartName::Body);
    const int steps = static_cast<int>(data->parts.size()) * 5;
    for (int localLevel = 1; localLevel <= steps; ++localLevel) {
      const game::GliderPartItemSO* part = LookUp(number, localLevel);
      ASSERT_NE(part, nullptr) << "localLevel " << localLevel;
      const auto* stage = gliders->GetPartProgression(number, (localLevel - 1) / 5 + 1);
      EXPECT_EQ(part->gliderPartName, stage->gliderPartName);
      EXPECT_GT(part->mass, 0.0f);
      EXPECT_GT(part->launchForce, 0.0f);
      // True at the last step and false at each earlier one, so an early or late end of the
      // upgrades fails here.
      EXPECT_EQ(gliders->IsGliderFullyUpgraded(number, localLevel), localLevel == steps);
    }
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(log().lines().empty()) << log().lines().front().message;
}

TEST_F(GliderEvolveTest, ABrokenOrMissingPackagedTableIsLoggedAndLeavesNoTable) {
  const std::filesystem::path assets = dataFolder() / "assets";
  std::filesystem::create_directories(assets / "GliderParts");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // manager reads it. One level without maxSpeed is enough to refuse the whole table.
  std::ofstream(assets / "GliderParts" / "GliderTable.json")
      << R"({"levelGliderDatas": [{"levelIndex": 1, "parts": []}]})";
  SetAssetsFolder(assets);
  Relaunch();
  runtime().scenes().Register("Game", [](engine::Scene& scene) {
    scene.CreateObject("GliderEvolveManager").AddComponent<game::GliderEvolveManager>();
  });
  log().ExpectError(
      "[GliderEvolveManager] The glider table could not be loaded: GliderParts/GliderTable: "
      "levelGliderDatas[0].maxSpeed: missing, expected a number in [1, 500]");
  runtime().scenes().LoadScene("Game");
  RunFrames(1);
  EXPECT_TRUE(game::GliderEvolveManager::Instance()->levelGliderDatas.empty());

  // The assets folder stays in use, so the next load finds no table at all instead of a broken
  // one.
  std::filesystem::remove(assets / "GliderParts" / "GliderTable.json");
  log().ExpectError(
      "The glider table could not be loaded: no resource \"GliderParts/GliderTable\"");
  Relaunch();
  runtime().scenes().Register("Game", [](engine::Scene& scene) {
    scene.CreateObject("GliderEvolveManager").AddComponent<game::GliderEvolveManager>();
  });
  runtime().scenes().LoadScene("Game");
  RunFrames(1);
  // With no table loaded, a lookup still returns null.
  EXPECT_EQ(game::GliderEvolveManager::Instance()->GetPartProgression(1, 1), nullptr);
}

}  // namespace
}  // namespace loftwing::testing

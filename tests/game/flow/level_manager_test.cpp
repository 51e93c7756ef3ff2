/*
 * Tests the order in which levels are served, how that progress is saved, and what happens when
 * the save or the level files are damaged. The fixture writes small level lists into the data
 * folder, builds a scene with the save, event and level managers, and restarts it on the same save
 * to imitate closing and opening the game. Levels first run in order; after the last one, numbers
 * are drawn from a shrinking list, called a pass here, that leaves out tutorials. The last test
 * reads the shipped level data instead.
 */
#include "game/flow/level_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "game/flow/level_data_json.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/save/save_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::LevelManager;
using game::LevelModel;

// Stands in for the game controller: records what the level manager asks it to set up.
class RecordingController : public engine::Component, public game::ILevelController {
 public:
  void SetLevelManager(LevelManager& manager) override { linked = &manager; }
  void SetupGame(int levelIndex, game::LevelType type) override {
    setups.emplace_back(levelIndex, type);
  }
  void SetupMenuSystem(int) override {}
  void SystemUpdate() override {}
  void ClearLevelCheck() override { ++cleared; }

  LevelManager* linked = nullptr;
  std::vector<std::pair<int, game::LevelType>> setups;
  int cleared = 0;
};

class LevelManagerTest : public HeadlessTest {
 protected:
  // Writes a level list of `count` databases, the tutorial ones given by number.
  std::filesystem::path WriteLevels(int count, std::vector<int> tutorials = {}) {
    // The folder is named after the count alone, so a second call with the same count writes over
    // the first list.
    std::filesystem::path root = dataFolder() / ("assets" + std::to_string(count));
    std::filesystem::create_directories(root / "LevelData");
    std::ofstream(root / "LevelData" / "LevelList.json")
        << "{\"levelCount\": " << count << ", \"levelNames\": []}";
    for (int number = 1; number <= count; ++number) {
      const bool tutorial =
          std::find(tutorials.begin(), tutorials.end(), number) != tutorials.end();
      // The reward is ten times the number, which lets a test tell the loaded database by its
      // coins: 40 means number 4.
      std::ofstream(root / "LevelData" / ("LevelDatabase_" + std::to_string(number) + ".json"))
          << R"({"level": {"levelType": ")" << (tutorial ? "Tutorial" : "Normal")
          << R"(", "levelScreens": [{"template": "LevelScreen", "levelData": {"RewardCoin": )"
          << number * 10 << "}}]}}";
    }
    return root;
  }

  void Start() {
    // The managers belong to the scene, so each start creates new ones. The pointers kept by the
    // fixture are set again here and are stale after a relaunch until this has run.
    runtime().scenes().Register("Game", [this](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      controller = &scene.CreateObject("GameController").AddComponent<RecordingController>();
      auto& manager = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
      manager.gameController = controller;
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    levels = LevelManager::Instance();
    ASSERT_NE(levels, nullptr);
  }

  // The folder is switched before the relaunch, so the new run reads the new list. The save file
  // is left in place, which is what carries progress across.
  void Restart(const std::filesystem::path& assets) {
    SetAssetsFolder(assets);
    Relaunch();
    Start();
  }

  int loadedReward() const { return static_cast<int>(levels->GetLevelRewardCoin()); }

  LevelManager* levels = nullptr;
  RecordingController* controller = nullptr;
};

TEST_F(LevelManagerTest, FirstRunStartsAtTheFirstDatabase) {
  Start();
  EXPECT_EQ(levels->levelIndex, 0);
  EXPECT_EQ(levels->totalLevelIndex, 0);
  EXPECT_EQ(levels->levelIndexMultiplier, 0);
  EXPECT_EQ(levels->maxLevelCount, 20);
  EXPECT_FALSE(levels->playableLevelIndexes.has_value());
  ASSERT_NE(levels->GetLevelScreen(), nullptr);
  EXPECT_EQ(levels->GetLevelScreen()->templateName, "LevelScreen");
  EXPECT_EQ(controller->linked, levels);
  EXPECT_THAT(controller->setups, ::testing::ElementsAre(std::pair(0, game::LevelType::Normal)));
  // No keys for a pass are written during the first run through the levels.
  EXPECT_EQ(
      levels->Save().json().dump(),
      R"({"level_index_total":0,"level_index":0,"level_index_multiplier":0,"max_level_count":20})");
}

TEST_F(LevelManagerTest, CompletingTheLastLevelStartsARandomPassThatSkipsTutorials) {
  Restart(WriteLevels(4, {1}));
  std::vector<int> announced;
  struct Watcher {
    std::vector<int>* out;
    void On(const game::EventParam& p) { out->push_back(p.paramInt); }
  } watcher{&announced};
  // The watcher is declared before the subscription, so it is still there when the subscription
  // goes out of scope.
  const auto updates = game::EventManager::Subscribe(
      game::GameConstants::LEVEL_EVENTS::LEVEL_UPDATED, {&watcher, &Watcher::On});
  for (int i = 0; i < 3; ++i)
    levels->LevelCompleted();
  // Indices count from 0 and databases from 1, so index 3 is database 4 with its 40 coins.
  EXPECT_EQ(levels->levelIndex, 3);
  EXPECT_EQ(loadedReward(), 40);

  levels->LevelCompleted();
  // The announced number is the running total, which goes on rising when the level index jumps
  // about in the random pass.
  EXPECT_THAT(announced, ::testing::ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(levels->levelIndexMultiplier, 1);
  EXPECT_NE(levels->levelModel->levelType, LevelModel::LevelType::Tutorial);
  // The served level left the pass; the tutorial may have been drawn and skipped as well.
  const std::vector<int>& left = *levels->playableLevelIndexes;
  EXPECT_EQ(std::count(left.begin(), left.end(), levels->levelIndex + 1), 0);
  EXPECT_LE(left.size(), 3u);

  // Draining the pass serves every other non-tutorial level once.
  std::set<int> served{levels->levelIndex + 1};
  // Stops when nothing but the tutorial, number 1, is left. Another completion would start a new
  // pass.
  while (std::any_of(left.begin(), left.end(), [](int n) { return n != 1; })) {
    levels->LevelCompleted();
    // A higher multiplier means that a new pass has begun, whose level does not belong in this
    // count.
    if (levels->levelIndexMultiplier > 1)
      break;
    served.insert(levels->levelIndex + 1);
  }
  EXPECT_EQ(served, (std::set<int>{2, 3, 4}));
}

TEST_F(LevelManagerTest, ARandomPassSurvivesARelaunch) {
  const auto assets = WriteLevels(5);
  Restart(assets);
  // Five completions finish the ordered run and draw the first random level; the sixth draws
  // another. The save thus holds a pass that is partly used.
  for (int i = 0; i < 6; ++i)
    levels->LevelCompleted();
  const std::vector<int> left = *levels->playableLevelIndexes;
  const int index = levels->levelIndex;
  const int reward = loadedReward();
  Restart(assets);
  EXPECT_EQ(levels->totalLevelIndex, 6);
  EXPECT_EQ(levels->levelIndexMultiplier, 1);
  EXPECT_EQ(levels->levelIndex, index);
  EXPECT_EQ(*levels->playableLevelIndexes, left);
  EXPECT_EQ(loadedReward(), reward);
}

TEST_F(LevelManagerTest, AnUpdateWithMoreLevelsEndsTheRandomPassAtTheFirstNewLevel) {
  Restart(WriteLevels(3));
  levels->LevelCompleted();
  Restart(WriteLevels(5));
  // During the first pass only the count rises.
  EXPECT_EQ(levels->maxLevelCount, 5);
  EXPECT_EQ(levels->levelIndex, 1);
  EXPECT_EQ(levels->levelIndexMultiplier, 0);

  SetAssetsFolder(WriteLevels(3));
  Relaunch();
  // Deleted after the old run has ended and before the new managers read the file, so the old
  // progress can neither be written back nor loaded.
  std::filesystem::remove(dataFolder() / "save.json");  // a fresh player on the old version
  Start();
  for (int i = 0; i < 3; ++i)
    levels->LevelCompleted();
  ASSERT_EQ(levels->levelIndexMultiplier, 1);
  Restart(WriteLevels(6));
  // With three old levels, the first new one is database 4: index 3, worth 40 coins. The ordered
  // run resumes there and the multiplier returns to 0.
  EXPECT_EQ(levels->levelIndex, 3);
  EXPECT_EQ(levels->levelIndexMultiplier, 0);
  EXPECT_EQ(levels->maxLevelCount, 6);
  EXPECT_EQ(loadedReward(), 40);
}

TEST_F(LevelManagerTest, BrokenLevelFilesAreLoggedAndAPlayableLevelStays) {
  const auto assets = WriteLevels(3);
  // Cut off in the middle, so the file exists but does not parse.
  std::ofstream(assets / "LevelData" / "LevelDatabase_3.json") << "{\"level\": ";
  Restart(assets);
  levels->LevelCompleted();
  log().ExpectError("Initial level data not found at LevelData/LevelDatabase_3");
  levels->LevelCompleted();
  // The index moves on although the load failed, so the save now points at the broken database.
  // The restart below depends on that.
  EXPECT_EQ(levels->levelIndex, 2);
  EXPECT_EQ(loadedReward(), 20);  // the previous level stays loaded

  // A save pointing at a missing database falls back to the first one.
  std::filesystem::remove(assets / "LevelData" / "LevelDatabase_3.json");
  log().ExpectError("falling back to LevelData/LevelDatabase_1");
  Restart(assets);
  EXPECT_EQ(loadedReward(), 10);

  log().ExpectError("LevelList.json not found in Resources/LevelData!");
  std::filesystem::remove(assets / "LevelData" / "LevelList.json");
  EXPECT_EQ(LevelManager::CountLevelDatabaseFiles(), 0);
  log().ExpectError("Failed to parse LevelList.json!");
  // JSON needs quotes around keys, so this fails in the parser, unlike the counts below, which
  // parse and fail the range check.
  std::ofstream(assets / "LevelData" / "LevelList.json") << "{levelCount: 3}";
  EXPECT_EQ(LevelManager::CountLevelDatabaseFiles(), 0);
  // Counts out of range once gave 0 or 1 levels without a word.
  for (const char* count : {"-5", "9223372036854775807", "4294967297"}) {
    // Cut to 32 bits, 4294967297 (2^32 + 1) would become 1 and 9223372036854775807 (2^63 - 1)
    // would become -1. The range therefore has to be checked on the full value, before any
    // narrowing.
    log().ExpectError(
        std::string("Failed to parse LevelList.json! (LevelData/LevelList: levelCount: "
                    "expected an integer in [1, 1000], got ") +
        count + ")");
    std::ofstream(assets / "LevelData" / "LevelList.json") << "{\"levelCount\": " << count << "}";
    EXPECT_EQ(LevelManager::CountLevelDatabaseFiles(), 0) << count;
  }
}

// Two of the three levels are tutorials, so each pass has just one level to serve. Skipping
// tutorials empties the list on the second draw, and the manager must refill it and draw again
// instead of ending without a level.
TEST_F(LevelManagerTest, ARandomPassOfOnlyTutorialsRefillsInsteadOfFailing) {
  Restart(WriteLevels(3, {1, 3}));
  for (int i = 0; i < 3; ++i)
    levels->LevelCompleted();
  EXPECT_EQ(levels->levelIndex, 1);  // the one normal level
  levels->LevelCompleted();          // only tutorials left: a fresh pass serves level 2 again
  EXPECT_EQ(levels->levelIndex, 1);
  EXPECT_EQ(levels->levelModel->levelType, LevelModel::LevelType::Normal);
}

TEST_F(LevelManagerTest, RetryAndNextSetTheLevelUpAfterTheLoadingOverlay) {
  Start();
  // The start has already recorded one setup; clearing it leaves only those caused by the retry.
  controller->setups.clear();
  levels->currLevelIndex = 0;
  levels->LevelTryAgainClicked();
  // The old level is cleared at once, while the new setup waits: none after 3 frames, exactly one
  // after 9.
  EXPECT_EQ(controller->cleared, 1);
  RunFrames(3);
  EXPECT_TRUE(controller->setups.empty());
  RunFrames(6);
  EXPECT_THAT(controller->setups, ::testing::ElementsAre(std::pair(0, game::LevelType::Normal)));
}

TEST_F(LevelManagerTest, OutOfRangeSavedValuesTakeTheirStartValuesWithAWarningEach) {
  // 20 levels are packaged.
  std::ofstream(dataFolder() / "save.json")
      << R"({"level_manager":{"level_index_total":2147483647,"level_index":20,)"
         R"("level_index_multiplier":-1,"max_level_count":1e30,)"
         R"("playableLevelIndex_0":5,"playableLevelIndex_1":21,"playableLevelIndex_2":-4,)"
         R"("playableLevelIndex_3":7.0}})";
  Start();
  // With 20 levels the valid indices are 0 to 19, so 20 is just past the end, while pass entries
  // are numbers from 1 to 20, so 21 is out.
  EXPECT_EQ(levels->maxLevelCount, 20);
  EXPECT_EQ(levels->totalLevelIndex, 0);
  EXPECT_EQ(levels->levelIndex, 0);
  EXPECT_EQ(levels->levelIndexMultiplier, 0);
  // Bad entries are dropped one by one without ending the read: 5 and 7 survive around the two
  // rejected ones, and 7.0 counts as a whole number.
  EXPECT_EQ(*levels->playableLevelIndexes, (std::vector<int>{5, 7}));
  for (const char* key : {"level_index_total", "level_index", "level_index_multiplier",
                          "max_level_count", "playableLevelIndex_1", "playableLevelIndex_2"}) {
    EXPECT_EQ(log().Count(std::string("Ignoring level_manager.") + key + " ="), 1u) << key;
  }

  // Negative counts would make the launch and glider upgrades free; indices past the list would
  // keep another level's data.
  Relaunch();
  // Written after the relaunch, so that the closing run cannot replace it with its own values.
  std::ofstream(dataFolder() / "save.json")
      << R"({"level_manager":{"level_index_total":-3,"level_index":-1,)"
         R"("level_index_multiplier":0,"max_level_count":20}})";
  Start();
  EXPECT_EQ(levels->totalLevelIndex, 0);
  EXPECT_EQ(levels->levelIndex, 0);
}

TEST_F(LevelManagerTest, CountsStopAtTheirLimitInsteadOfOverflowing) {
  Restart(WriteLevels(2));
  // Both counters are set to the limit by hand; further completions must leave them there, since a
  // signed overflow is undefined in C++.
  levels->totalLevelIndex = LevelManager::kMaxProgress;
  levels->levelIndexMultiplier = LevelManager::kMaxProgress;
  levels->LevelCompleted();
  levels->LevelCompleted();
  EXPECT_EQ(levels->totalLevelIndex, LevelManager::kMaxProgress);
  EXPECT_EQ(levels->levelIndexMultiplier, LevelManager::kMaxProgress);
}

TEST_F(LevelManagerTest, LevelsServedSinceTheLoadStayServedAcrossRelaunches) {
  const auto assets = WriteLevels(5);
  Restart(assets);
  for (int i = 0; i < 5; ++i)
    levels->LevelCompleted();
  Restart(assets);
  // The fifth completion began a pass of five and served one of them, which leaves four.
  ASSERT_EQ(levels->playableLevelIndexes->size(), 4u);
  // The next pick shortens the pass; the keys of the served entries must not come back.
  levels->LevelCompleted();
  const std::vector<int> left = *levels->playableLevelIndexes;
  Restart(assets);
  EXPECT_EQ(*levels->playableLevelIndexes, left);
}

TEST_F(LevelManagerTest, AManagerDestroyedBeforeTheWriteKeepsItsProgress) {
  Start();
  levels->LevelCompleted();
  // The progress has to outlive its manager: the object is destroyed with the change not yet in
  // the file.
  runtime().Destroy(levels->gameObject());
  RunFrames(1);
  // No frame runs between the pause and the read, so the file must be complete when SetPaused
  // returns.
  runtime().SetPaused(true);
  const auto file = engine::ReadTextFile(dataFolder() / "save.json");
  ASSERT_TRUE(file);
  // The comma after the 1 keeps a total such as 10 from matching.
  EXPECT_NE(file.value().find(R"("level_index_total":1,)"), std::string::npos) << file.value();
}

TEST(ShippedLevelsTest, EveryDatabaseParsesAndFinishLinesMoveFartherAway) {
  // The resources are rooted at the parent of LevelData, as the names passed to LoadText include
  // that folder.
  const std::filesystem::path root = std::filesystem::path(LOFTWING_ASSETS_DIR) / "LevelData";
  const engine::Resources resources(root.parent_path());
  auto list = game::ParseLevelList(resources.LoadText("LevelData/LevelList").value(),
                                   "LevelData/LevelList");
  ASSERT_TRUE(list);
  double previousFinish = 0;
  for (int number = 1; number <= list.value().levelCount; ++number) {
    auto text = resources.LoadText("LevelData/LevelDatabase_" + std::to_string(number));
    ASSERT_TRUE(text) << number;
    auto level = game::ParseLevelDatabase(text.value(), "LevelData/LevelDatabase");
    ASSERT_TRUE(level) << number << ": " << level.error();
    // The finish line must lie strictly farther away than in the level before, so equal distances
    // fail too. The first one is compared with 0. Only the first screen of each level is looked
    // at.
    const double finish = level.value().levelScreens[0].parameters["finishLineZ"].get<double>();
    EXPECT_GT(finish, previousFinish) << number;
    EXPECT_GT(level.value().levelScreens[0].LevelData.dataVariables.RewardCoin, 0);
    previousFinish = finish;
  }
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Tests the short forms of numbers and the counters the game manager keeps between runs. On a
 * first run the counters take the values set in the scene, and on later runs those in the save
 * file. The tests change the public fields, end the run or destroy the manager, and then read the
 * counters back from a new manager or from the text of save.json. Launch has to be called again
 * after each Relaunch.
 */
#include "game/flow/game_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "game/framework/save/save_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::GameManager;

// The first form has fixed decimals, three for millions and two for thousands, while the second
// drops trailing zeros. The unit is chosen before rounding, so 999999 stays in thousands and the
// first form rounds it up to 1000.00K. Numbers under 1000 are written as they are, and that
// includes every negative one.
TEST(AbbreviateNumberTest, WritesThousandsAndMillionsShort) {
  struct Case {
    float number;
    const char* text;
    const char* text2;
  };
  const Case cases[] = {
      {1234567.0f, "1.235M", "1.234567M"},
      {1000000.0f, "1.000M", "1M"},
      {2500.0f, "2.50K", "2.5K"},
      {1000.0f, "1.00K", "1K"},
      {999999.0f, "1000.00K", "999.999K"},
      {999.99f, "999.99", "999.99"},
      {999.0f, "999", "999"},
      {12.5f, "12.5", "12.5"},
      {0.0f, "0", "0"},
      {-5000.0f, "-5000", "-5000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(GameManager::AbbreviateNumber(c.number), c.text);
    EXPECT_EQ(GameManager::AbbreviateNumber2(c.number), c.text2);
  }
}

class GameManagerTest : public HeadlessTest {
 protected:
  // The starting values are set while the scene is being built, before its first frame, and take
  // effect only when there is no save. The second launch uses the same ones, so saved values have
  // to win over them.
  GameManager& Launch() {
    runtime().scenes().Register("Game", [](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
      manager.startingStars = 3;
      manager.startingHeart = 5;
      manager.startingLeaderboardOrderNum = 120;
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    return *GameManager::Instance();
  }
};

TEST_F(GameManagerTest, StartsFromTheSceneValuesAndKeepsItsCountersAcrossRuns) {
  GameManager& first = Launch();
  EXPECT_TRUE(log().Contains("[GameManager] Cannot find save file. Setting initial values..."));
  EXPECT_EQ(first.NumStars, 3);
  EXPECT_EQ(first.NumHeart, 5);
  EXPECT_EQ(first.LeaderboardOrderNumber, 120);
  EXPECT_EQ(runtime().time().targetFrameRate(), 60);
  first.NumStars = 7;
  first.NumHeart = 2;
  first.LeaderboardOrderNumber = 98;
  first.UserRated = true;
  // Belongs to the current level and is not saved, so the next run finds it at 0.
  first.PlayOnCurrentLevelMultiplier = 3;

  // Ends the first run, which writes the save, and the reference first must not be used from here
  // on.
  Relaunch();
  GameManager& second = Launch();
  EXPECT_TRUE(log().Contains("[GameManager] Found save file."));
  EXPECT_EQ(second.NumStars, 7);
  EXPECT_EQ(second.NumHeart, 2);
  EXPECT_EQ(second.LeaderboardOrderNumber, 98);
  EXPECT_TRUE(second.UserRated);
  EXPECT_EQ(second.PlayOnCurrentLevelMultiplier, 0);

  std::ifstream file(dataFolder() / "save.json");
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  // The closing brace right after user_rated also shows that the multiplier was not written.
  EXPECT_NE(text.find(R"("game_manager":{"num_stars":7,"num_heart":2,"leaderboard_order_num":98,)"
                      R"("user_rated":true})"),
            std::string::npos)
      << text;
}

// The save is written on pausing, when the manager is already gone. Its counters therefore have to
// be handed over as it is destroyed, or the file would miss the 9 stars.
TEST_F(GameManagerTest, ADestroyedManagerHandsItsCountersToTheNextWrite) {
  GameManager& manager = Launch();
  manager.NumStars = 9;
  runtime().Destroy(manager.gameObject());
  RunFrames(1);
  runtime().SetPaused(true);
  std::ifstream file(dataFolder() / "save.json");
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find(R"("game_manager":{"num_stars":9,)"), std::string::npos) << text;
}

}  // namespace
}  // namespace loftwing::testing

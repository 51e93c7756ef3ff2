/*
 * Plays whole attempts through the game's own buttons and pulls, then checks what they leave
 * behind: coins, powerup levels, the save and the level events in analytics.jsonl. A prepared save
 * goes into the data folder before StartGame, and an attempt runs from a pull to a level event to
 * a tap on the popup's button. Pull and course decide the ending: a weak pull falls short, the
 * default one crosses the shortened finish. Relaunch ends a session so that the next checks see
 * what outlives it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "game/flow/game_stats_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/services/ads/reward_outcome_lines.h"
#include "game_session.h"

namespace loftwing::testing {
namespace {

using Level = game::GameConstants::LEVEL_EVENTS;
using game::CoinAmount;
using game::PowerupType;

class GameLoopTest : public GameSessionTest {
 protected:
  static constexpr float kFinishZ = 30.0f;
  // A short pull that lands the glider before the finish line.
  static constexpr float kWeakPull = 0.68f;

  CoinAmount Coins() { return game::CoinManager::Instance()->GetCoinCount(); }
  int LastDistance() { return game::GameStatsManager::Instance()->LastFlightDistance(); }
  game::PowerupModel& Powerup(PowerupType type) {
    return *game::PowerupManager::Instance()->GetModel(type);
  }

  // The level events in analytics.jsonl: how many of each, each with the parameters of its kind.
  void ExpectLevelEvents(const std::map<std::string, int>& counts) {
    // Only parameter names are listed, and they must match exactly: a missing or an extra one
    // fails the comparison below.
    const std::map<std::string, std::set<std::string>> parameters = {
        {"level_started", {"level_name", "level_number"}},
        {"level_failed", {"level_name", "level_number", "total_time", "total_coin", "fail_reason"}},
        {"level_completed",
         {"level_name", "level_number", "total_time", "move_count", "total_coin"}}};
    std::map<std::string, int> seen;
    // The file is read from its start at every call, so the counts take in all attempts since it
    // was created.
    std::ifstream file(dataFolder() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const nlohmann::json event = nlohmann::json::parse(line);
      const std::string name = event["name"];
      if (event["sink"] != "events" || !parameters.contains(name))
        continue;
      seen[name] += 1;
      std::set<std::string> keys;
      for (const auto& [key, value] : event["params"].items())
        keys.insert(key);
      EXPECT_EQ(keys, parameters.at(name)) << line;
      // The calling tests end only level 1, while the last start of a longer run belongs to level
      // 2, so starts are left out.
      if (name != "level_started") {
        EXPECT_EQ(event["params"]["level_number"], 1) << line;
      }
    }
    // Whole maps are compared, so a kind that never came must be left out of `counts`, not given
    // as 0.
    EXPECT_EQ(seen, counts);
  }
};

TEST_F(GameLoopTest, ThreeAttemptsPlayedWithPointerEventsOnlyAndKeptAcrossARestart) {
  UseShortCourse(kFinishZ);
  std::ofstream(dataFolder() / "save.json") << R"({"coin_manager": {"coin_count": 500}})";
  StartGame();
  ASSERT_EQ(Coins(), 500);

  ASSERT_TRUE(TapButton("powerup_SlingShot"));
  EXPECT_EQ(Coins(), 450);
  EXPECT_EQ(Powerup(PowerupType::SlingShot).level, 2);

  CoinAmount expected = 450;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    const std::size_t before = log().lines().size();
    TapToFlyAndLaunch(kWeakPull);
    ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED, attempt));
    const int distance = LastDistance();
    EXPECT_GT(distance, 0);
    ASSERT_TRUE(TapButton("buttonTryAgain"));
    ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, attempt + 1, 8.0f));
    // From 450, a first landing at 12 m makes 462 and a second at 15 m makes 477.
    expected += distance;  // income 1.0x on level 1: a coin a metre
    EXPECT_EQ(Coins(), expected);
    EXPECT_EQ(levels().currLevelIndex, 0) << "the same level again";
    ASSERT_TRUE(RunUntilLayout(before + 1));
  }

  // The reward of the level won, not of the level the game moves on to.
  const CoinAmount reward = levels().GetLevelRewardCoin();
  ASSERT_GT(reward, 0);
  // Were both levels' rewards equal, the balance checked after the win could not tell which one
  // was paid.
  ASSERT_NE(reward, kLevelTwoReward);
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1));
  ASSERT_TRUE(TapButton("buttonClaim"));
  ASSERT_TRUE(TapButton("btnPlay")) << "back on the home screen";
  // The fourth start: the first attempt, two retries and now level 2.
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, 4, 8.0f));
  EXPECT_EQ(events->Last(Level::LEVEL_STARTED)->param.paramInt, 2) << "on to the next level";
  EXPECT_EQ(Coins(), expected + reward);
  // The launch upgrade counts per level: level 2 starts it over, its lifetime level stays.
  EXPECT_EQ(Powerup(PowerupType::SlingShot).localLevel, 1);
  const CoinAmount afterLevel = Coins();
  RunFrames(70);  // the start event comes a second after the level
  ExpectLevelEvents({{"level_started", 4}, {"level_failed", 2}, {"level_completed", 1}});

  Relaunch();
  StartGame();
  EXPECT_EQ(Coins(), afterLevel);
  EXPECT_EQ(Powerup(PowerupType::SlingShot).level, 2);
  // The index counts from 0, so 1 is level 2.
  EXPECT_EQ(levels().totalLevelIndex, 1);
  const nlohmann::json save = SaveNow();
  EXPECT_EQ(save["coin_manager"]["coin_count"], afterLevel);
  EXPECT_EQ(save["level_manager"]["level_index_total"], 1);
}

TEST_F(GameLoopTest, QuittingWithALevelEndPopupOpenStillReportsHowTheLevelEnded) {
  struct Case {
    const char* ending;
    float pull;
    const char* popupButton;
    const char* reported;
  };
  UseShortCourse(kFinishZ);
  for (const Case& c :
       {Case{Level::LEVEL_FAILED, kWeakPull, "buttonTryAgain", "level_failed"},
        Case{Level::LEVEL_COMPLETED, kPullBackTo, "buttonClaim", "level_completed"}}) {
    SCOPED_TRACE(c.reported);
    // Event counts add up over the file's life, so each ending needs a fresh one; remove just
    // returns false where nothing exists yet.
    std::filesystem::remove(dataFolder() / "save.json");
    std::filesystem::remove(dataFolder() / "analytics.jsonl");
    StartGame();
    TapToFlyAndLaunch(c.pull);
    ASSERT_TRUE(RunUntilEvent(c.ending));
    // The ending's event comes before its popup, so frames are run one by one until the button has
    // a layout, 600 at the most.
    for (int frame = 0; frame < 600 && !ButtonLayout(c.popupButton); ++frame)
      RunFrames(1);
    ASSERT_TRUE(ButtonLayout(c.popupButton)) << "the level-end popup never showed";
    ExpectLevelEvents({{"level_started", 1}});
    Relaunch();  // quits as the app does, with the popup still open
    ExpectLevelEvents({{"level_started", 1}, {c.reported, 1}});
  }
}

TEST_F(GameLoopTest, TheDoubleCoinAdvertOfTheRealAdvertNetwork) {
  struct Case {
    game::LocalAdBehaviour network;
    int multiplier;
  };
  // A granted double-coin advert uses the level's record, so the retry finds none to report.
  log().ExpectError("There is no level event data!!!");
  log().ExpectError(game::reward_outcome::kFailedLine);
  log().ExpectError("Ad failed to display");
  for (const Case& c :
       {Case{game::LocalAdBehaviour::Fill, 2}, Case{game::LocalAdBehaviour::ShowFail, 1}}) {
    SCOPED_TRACE(c.multiplier);
    // The old session ends before its save is removed, so its quit cannot bring the file back.
    Relaunch();
    std::filesystem::remove(dataFolder() / "save.json");
    adBehaviour = c.network;
    StartGame();
    const CoinAmount start = Coins();
    // No short course here, so even the default pull ends in a failed level, where the advert is
    // offered.
    TapToFlyAndLaunch();
    ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED));
    const int distance = LastDistance();
    ASSERT_TRUE(TapButton("buttonAds"));
    if (c.network == game::LocalAdBehaviour::Fill) {
      ASSERT_TRUE(TapButton("buttonClose"));  // the test advert, after its countdown
    }
    ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, 2, 8.0f));
    // A landing at 40 m pays 80 with a granted advert and 40 when it fails to show: the plain
    // reward is not lost.
    EXPECT_EQ(Coins(), start + static_cast<CoinAmount>(c.multiplier) * distance);
  }
}

}  // namespace
}  // namespace loftwing::testing

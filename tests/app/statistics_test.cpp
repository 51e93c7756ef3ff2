/*
 * Plays flights through the game's own buttons and compares what was counted with the
 * statistics_manager section of the save and with the labels of the statistics panel. Expected
 * totals are built while a test runs, from the saved last distance, the coin balance or the
 * course's own start and finish, so no flight length is written down here. Where a test needs a
 * prepared save, it has to be on disk before the session starts. The last test feeds in sections
 * that cannot be read and checks that the rest of the save survives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/ui/settings/statistics_popup.h"
#include "game_session.h"

namespace loftwing::testing {
namespace {

using Level = game::GameConstants::LEVEL_EVENTS;
using nlohmann::json;

class StatisticsTest : public GameSessionTest {
 protected:
  game::CoinAmount Coins() { return game::CoinManager::Instance()->GetCoinCount(); }
  // Saves at the moment of the call and reads the distance back, so it must be called before the
  // next flight ends and replaces the value.
  int LastDistance() { return SaveNow()["game_stats_manager"]["last_flight_distance"]; }
  game::StatisticsPopup& Panel() {
    auto* panel = dynamic_cast<game::StatisticsPopup*>(
        game::PopupManager::Instance()->GetPopupById(game::StatisticsPopup::kPopupId));
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
};

TEST_F(StatisticsTest, FlightsTheirCoinsAndAnUpgradeAreCountedAndShownFromTheSettings) {
  // The temporary stream closes at the end of the statement, so the whole file is written before
  // StartGame runs.
  std::ofstream(dataFolder() / "save.json") << R"({"coin_manager": {"coin_count": 500}})";
  StartGame();
  ASSERT_TRUE(TapButton("powerup_Income"));
  ASSERT_EQ(Coins(), 450);
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED));
  const int first = LastDistance();
  ASSERT_TRUE(TapButton("buttonTryAgain"));
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, 2));
  // 500 seeded coins less 50 for the upgrade leave 450, so the difference is the pay for the first
  // flight alone.
  const game::CoinAmount earned = Coins() - 450;
  EXPECT_GT(earned, first) << "paid at 1.1 coins a metre";
  TapToFlyAndLaunch(0.8f);
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED, 2));
  const int second = LastDistance();
  ASSERT_GT(second, 0);
  // Two flights are counted, but coins_earned holds the first one's pay only: at the second
  // LEVEL_FAILED that flight's coins are not in yet. The best distance is kept per level, under
  // the level number as a string key.
  EXPECT_EQ(SaveNow()["statistics_manager"],
            json({{"flights", 2},
                  {"total_distance", first + second},
                  {"best_distance", {{"1", std::max(first, second)}}},
                  {"coins_earned", earned},
                  {"upgrades_bought", 1}}));

  // Taken before the tap, so that the wait below starts from a point in the log ahead of anything
  // the new level writes.
  const std::size_t mark = log().lines().size();
  ASSERT_TRUE(TapButton("buttonTryAgain"));
  ASSERT_TRUE(RunUntilLayout(mark));
  QuitToHome();
  ASSERT_TRUE(TapButton("actionMenu_settings"));
  ASSERT_TRUE(TapButton("buttonStatistics"));
  ASSERT_TRUE(TapButton("buttonBack")) << "the panel shows its buttons once it is up";
  game::StatisticsPopup& panel = Panel();
  EXPECT_EQ(panel.flightsTxt->text, "2");
  EXPECT_EQ(panel.totalDistanceTxt->text, game::StatisticsPopup::DistanceText(first + second));
  EXPECT_EQ(panel.upgradesBoughtTxt->text, "1");
  EXPECT_EQ(panel.levelRows[0].caption->text, "Level 1");
  EXPECT_EQ(panel.levelRows[0].distance->text,
            game::StatisticsPopup::DistanceText(std::max(first, second)));
  // Only level 1 has a best distance, so the second row stays hidden, as does the label for having
  // no flights.
  EXPECT_FALSE(panel.levelRows[1].caption->gameObject().activeSelf());
  EXPECT_FALSE(panel.noFlightsTxt->gameObject().activeSelf());
  // Back leaves the settings open beneath.
  RunFrames(30);
  const auto& open = game::PopupManager::Instance()->activePopups();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(game::PopupManager::Instance()->GetPopupId(*open.back()), "settings");
}

TEST_F(StatisticsTest, AFlightOverTheFinishLineCountsTheWayToIt) {
  UseShortCourse(25.0f);
  StartGame();
  const auto& glider = *screen().gameObject().GetComponentInChildren<game::GliderController>();
  // The expected distance is start to finish along z, rounded to a whole number. However far the
  // glider gets past the line, the statistics must hold exactly this.
  const int toFinish =
      static_cast<int>(std::nearbyint(glider.endPoint().z - glider.startPoint().z));
  ASSERT_GT(toFinish, 10);
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1, 20.0f));
  const json statistics = SaveNow()["statistics_manager"];
  EXPECT_EQ(statistics["flights"], 1);
  EXPECT_EQ(statistics["total_distance"], toFinish);
  EXPECT_EQ(statistics["best_distance"], json({{"1", toFinish}}));
}

TEST_F(StatisticsTest, ACorruptSectionStartsFromZeroAndLosesNothingElse) {
  const json zeros = {{"flights", 0},
                      {"total_distance", 0},
                      {"best_distance", json::object()},
                      {"coins_earned", 0},
                      {"upgrades_bought", 0}};
  // Three ways to be unreadable: text where a number belongs, a negative count, and a level key
  // that is not a number. In the last two the other values are fine, yet the section is dropped as
  // a whole: a total_distance of 10 comes back as 0.
  const json corrupt[] = {
      {{"flights", "many"}},
      {{"flights", -2},
       {"total_distance", 10},
       {"best_distance", {{"1", 10}}},
       {"coins_earned", 5},
       {"upgrades_bought", 1}},
      {{"flights", 2},
       {"total_distance", 10},
       {"best_distance", {{"first", 10}}},
       {"coins_earned", 5},
       {"upgrades_bought", 1}},
  };
  for (const json& section : corrupt) {
    SCOPED_TRACE(section.dump());
    Relaunch();
    const json save = {{"coin_manager", {{"coin_count", 321}}},
                       {"game_stats_manager", {{"last_flight_distance", 42}}},
                       {"statistics_manager", section}};
    std::ofstream(dataFolder() / "save.json") << save.dump();
    // Counted as a difference, so that warnings from earlier rounds of the loop cannot satisfy the
    // check.
    const std::size_t before = log().Count("saved statistics are not readable");
    StartAtHome();
    EXPECT_EQ(log().Count("saved statistics are not readable"), before + 1);
    const json written = SaveNow();
    EXPECT_EQ(written["statistics_manager"], zeros);
    EXPECT_EQ(written["coin_manager"]["coin_count"], 321);
    EXPECT_EQ(written["game_stats_manager"]["last_flight_distance"], 42);
  }
}

}  // namespace
}  // namespace loftwing::testing

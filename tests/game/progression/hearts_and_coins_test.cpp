/*
 * Runs the heart and coin managers through whole launches and restarts, and checks the saturating
 * coin arithmetic on its own. A typical test calls Launch, changes a count through its manager,
 * calls Relaunch and Launch again, and compares what came back from the save file. Labels and
 * event logs are attached after Launch, because they hook into the running game and have to be in
 * place before the frames or calls they observe.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy_scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/event_log.h"

namespace loftwing::testing {
namespace {

using game::CoinAmount;

constexpr CoinAmount kMax = std::numeric_limits<CoinAmount>::max();
constexpr CoinAmount kMin = std::numeric_limits<CoinAmount>::lowest();

class HeartsTest : public EconomyTest {
 protected:
  // The labels the heart manager writes, the time label inside its sliding panel.
  void AddLabels() {
    engine::RectTransform& root = engine::RectTransform::Create(runtime(), "HeartBar");
    hearts().textHeart = &engine::RectTransform::Create(runtime(), "count", &root)
                              .gameObject()
                              .AddComponent<engine::Text>();
    panel = &engine::RectTransform::Create(runtime(), "panel", &root);
    hearts().textTimeRemaining = &engine::RectTransform::Create(runtime(), "time", panel)
                                      .gameObject()
                                      .AddComponent<engine::Text>();
  }

  // Null until AddLabels has run. Its y position tells the tests whether the timer is on show: 0
  // when tucked away, kPanelShownY when slid in.
  engine::RectTransform* panel = nullptr;
};

TEST_F(HeartsTest, TheCountSurvivesARestartAndRefillsOneHeartPerPeriod) {
  Launch();
  EXPECT_EQ(hearts().GetHeartCount(), 5);
  hearts().AddHeart(-2);
  hearts().SetHeartCounter(-2);
  EXPECT_FALSE(heartTimer().timeCompleted);  // spending while full starts the timer
  EXPECT_EQ(heartTimer().remainingTime, kHeartPeriod);
  Relaunch();

  Launch();
  AddLabels();
  EXPECT_EQ(hearts().heartCounter, 3);
  EXPECT_EQ(hearts().fakeHeartCounter, 3);
  RunFrames(2);
  EXPECT_EQ(hearts().textTimeRemaining->text, "10:00");
  // Puts the timer one second before the end of its period, with both fields agreeing, so that 61
  // frames at 60 a second just pass the end and earn a single heart.
  heartTimer().totalElapsedTime = kHeartPeriod - 1;
  heartTimer().remainingTime = 1;
  RunFrames(61);
  EXPECT_EQ(hearts().GetHeartCount(), 4);
  EXPECT_EQ(hearts().textHeart->text, "4");
  EXPECT_EQ(game::GameManager::Instance()->NumHeart, 4);
  EXPECT_FALSE(heartTimer().timeCompleted);  // counting towards the fifth

  heartTimer().totalElapsedTime = kHeartPeriod - 1;
  heartTimer().remainingTime = 1;
  RunFrames(61);
  EXPECT_EQ(hearts().GetHeartCount(), 5);
  EXPECT_TRUE(heartTimer().timeCompleted);  // full: the timer rests
  RunFrames(30);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0.0f);
}

TEST_F(HeartsTest, SpendingWhileFullSlidesTheTimerIn) {
  Launch();
  AddLabels();
  RunFrames(2);
  ASSERT_TRUE(heartTimer().timeCompleted);
  hearts().AddHeart(-1);
  RunFrames(30);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, game::HeartManager::kPanelShownY);
  // Thirty frames are only half a second, so no whole second has come off the remaining time yet.
  EXPECT_EQ(heartTimer().remainingTime, kHeartPeriod - 0);
}

TEST_F(HeartsTest, AStoredCountOutsideTheRangeIsClamped) {
  Launch();
  // The first launch and restart leave a save file behind, which the test can then edit.
  Relaunch();
  nlohmann::json save = SaveFile();
  save["game_manager"]["num_heart"] = 900;
  WriteSaveFile(save);
  Launch();
  EXPECT_EQ(hearts().GetHeartCount(), 5);
  EXPECT_TRUE(log().Contains("The stored heart count 900 lies outside 0..5"));
}

class CoinsTest : public EconomyTest {};

TEST_F(CoinsTest, TheBalanceStartsFromTheSceneValueAndSurvivesARestart) {
  Launch();
  EXPECT_TRUE(log().Contains("[CoinManager] Cannot find save file. Setting initial values..."));
  EXPECT_EQ(coins().GetCoinCount(), kStartCoins);
  auto& events = EventLog::Attach(runtime(), {game::CoinManager::Events::COIN_UPDATED});
  coins().CoinAdd(100, "level-end-coin");
  coins().CoinSpend(30, "");
  ASSERT_EQ(events.entries.size(), 2u);
  EXPECT_EQ(events.entries[0].param.paramInt, 100);
  EXPECT_EQ(events.entries[0].param.paramStr, "level-end-coin");
  EXPECT_EQ(events.entries[1].param.paramInt, 30);  // the amount spent, not the balance
  Relaunch();
  Launch();
  // 100 added and 30 spent leave 70 above the start value.
  EXPECT_EQ(coins().GetCoinCount(), kStartCoins + 70);
  EXPECT_EQ(SaveFile()["coin_manager"]["coin_count"], kStartCoins + 70);
}

TEST_F(CoinsTest, AmountsSaturateInsteadOfWrapping) {
  Launch();
  auto& events = EventLog::Attach(runtime(), {game::CoinManager::Events::COIN_UPDATED});
  coins().CoinAdd(kMax, "custom");
  // The balance has no room left for this second add. The event's 32-bit paramInt is clamped
  // separately, while paramObject carries the amount at full width.
  coins().CoinAdd(kMax, "custom");
  EXPECT_EQ(coins().GetCoinCount(), kMax);
  EXPECT_EQ(events.entries.back().param.paramInt, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(std::any_cast<CoinAmount>(events.entries.back().param.paramObject), kMax);
  // Three spends are needed to pass the bottom: kMax - kMax is 0, the next gives -kMax, which is
  // kMin + 1, and the third would go below kMin and stops there.
  coins().CoinSpend(kMax, "");
  coins().CoinSpend(kMax, "");
  coins().CoinSpend(kMax, "");
  EXPECT_EQ(coins().GetCoinCount(), kMin);
  Relaunch();
  Launch();
  EXPECT_EQ(coins().GetCoinCount(), kMin);
}

TEST_F(CoinsTest, AnUnreadableBalanceFallsBackToTheStartValue) {
  Launch();
  Relaunch();
  // Puts text where a number belongs. The log has to name the path of the field it could not read.
  WriteSaveFile({{"coin_manager", {{"coin_count", "lots"}}}});
  Launch();
  EXPECT_EQ(coins().GetCoinCount(), kStartCoins);
  EXPECT_TRUE(log().Contains("coin_manager.coin_count"));
}

TEST(CoinAmounts, SumsDifferencesAndProductsSaturate) {
  EXPECT_EQ(game::CoinSum(kMax, 1), kMax);
  EXPECT_EQ(game::CoinSum(kMin, -1), kMin);
  EXPECT_EQ(game::CoinDifference(kMin, 1), kMin);
  // The negative range reaches one further than the positive one, so 0 - kMin would be kMax + 1.
  EXPECT_EQ(game::CoinDifference(0, kMin), kMax);
  // kMax is odd, so kMax / 2 + 1 doubled is exactly kMax + 1, one too many.
  EXPECT_EQ(game::CoinProduct(kMax / 2 + 1, 2), kMax);
  EXPECT_EQ(game::CoinProduct(kMax, -2), kMin);
  EXPECT_EQ(game::CoinProduct(150, 2), 300);
  EXPECT_EQ(game::ToEventInt(kMin), std::numeric_limits<std::int32_t>::lowest());
}

}  // namespace
}  // namespace loftwing::testing

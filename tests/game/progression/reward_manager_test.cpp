/*
 * Flies reward and purchase coins across a small canvas and checks that the balance ends at
 * exactly the promised amount. Each flight takes copies from the manager's pool, credits the
 * balance as coins land, and puts the copies back. The tests advance time with RunFrames and read
 * the credits from the event log, which StartWithNoCoins attaches afresh for every game it
 * launches.
 */
#include "game/progression/rewards/reward_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "economy_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/rewards/coin_pooled_object.h"
#include "support/event_log.h"

namespace loftwing::testing {
namespace {

using game::CoinAmount;
using game::RewardManager;

// Adds a reward manager, a coin template and the two canvas targets to the economy scene, and
// reads the individual credits back from the logged events.
class RewardFlightTest : public EconomyTest {
 protected:
  void AddToScene(engine::Scene& scene) override {
    runtime().templates().Register(
        "TestCoin", [](const engine::TemplateContext& context) -> engine::GameObject& {
          engine::RectTransform& coin =
              engine::RectTransform::Create(context.runtime, "coin", context.parent);
          coin.gameObject().AddComponent<engine::CanvasGroup>();
          coin.gameObject().AddComponent<game::CoinPooledObject>();
          return coin.gameObject();
        });
    engine::Canvas& canvas = engine::Canvas::Create(runtime(), "Canvas");
    engine::RectTransform& container =
        engine::RectTransform::Create(runtime(), "Coins", canvas.rectTransform());
    engine::RectTransform& shop =
        engine::RectTransform::Create(runtime(), "ShopCoins", canvas.rectTransform());
    shop.SetAnchoredPosition({300.0f, 800.0f});
    auto& manager = scene.CreateObject("RewardManager").AddComponent<RewardManager>();
    manager.coinContainer = &container.gameObject();
    manager.shopCoinPos = &shop.gameObject();
    // The pool type "coin" is filled with 20 copies of the template registered above, so the two
    // names have to match.
    manager.items = {{"coin", "TestCoin", 20}};
    manager.rewardModels.resize(1);
  }

  void StartWithNoCoins() {
    Launch();
    // Starting from zero lets the tests compare the final balance directly with the reward. The
    // log is attached afterwards and sees only the flight.
    coins().CoinCount = 0;
    events = &EventLog::Attach(runtime(), {game::CoinManager::Events::COIN_UPDATED,
                                           RewardManager::Events::COMPLETE_HOME_COIN_ANIMATION});
  }
  RewardManager& rewards() { return *RewardManager::Instance(); }
  // Keeps the amounts in the order they were paid and leaves out the completion event, which
  // shares the log.
  std::vector<int> Credits() const {
    std::vector<int> credits;
    for (const EventLog::Entry& entry : events->entries) {
      if (entry.name == game::CoinManager::Events::COIN_UPDATED)
        credits.push_back(entry.param.paramInt);
    }
    return credits;
  }
  void Fly(CoinAmount count) {
    rewards().PlayRewardCoinAnim(glm::vec3(100.0f, 100.0f, 0.0f), glm::vec3(900.0f, 1800.0f, 0.0f),
                                 count);
  }

  // Belongs to the current game; StartWithNoCoins points it at a new log after each relaunch.
  EventLog* events = nullptr;
};

TEST_F(RewardFlightTest, TheBalanceRisesAsTheCoinsLandAndEndsExactlyAtTheReward) {
  struct Case {
    CoinAmount count;
    std::vector<int> credits;
  };
  std::vector<int> fifty;
  // 50 shared by 20 coins is 2.5 each. The running total is rounded down, 2, 5, 7, 10 and so on,
  // so the credits alternate between 2 and 3.
  for (int i = 0; i < 10; ++i)
    fifty.insert(fifty.end(), {2, 3});
  const Case cases[] = {
      {20, std::vector<int>(20, 1)},
      {50, fifty},
      {7, {1, 1, 1, 1, 1, 1, 1}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    StartWithNoCoins();
    Fly(c.count);
    RunFrames(2);
    EXPECT_TRUE(Credits().empty());  // nothing before the first coin lands
    RunFrames(120);
    EXPECT_EQ(Credits(), c.credits);
    EXPECT_EQ(coins().GetCoinCount(), c.count);
    // A reward of 0 flies no coin and pays nothing, yet it still reports its completion once.
    EXPECT_EQ(events->Count(RewardManager::Events::COMPLETE_HOME_COIN_ANIMATION), 1);
    EXPECT_TRUE(rewards().activeItems().empty());
    Relaunch();
  }
}

TEST_F(RewardFlightTest, ARewardNearTheTopOfTheRangeIsPaidWhole) {
  StartWithNoCoins();
  // Doubles lie 1024 apart at this size, so a share worked out in floating point would miss the
  // exact sum, and multiplying before dividing would overflow.
  constexpr CoinAmount kHuge = std::numeric_limits<CoinAmount>::max() - 3;
  Fly(kHuge);
  RunFrames(120);
  EXPECT_EQ(coins().GetCoinCount(), kHuge);
}

TEST_F(RewardFlightTest, ANewLevelRecallsTheCoinsAndPaysTheRestAtOnce) {
  StartWithNoCoins();
  Fly(100);
  RunFrames(40);  // some coins have landed, others are in the air
  const CoinAmount paidSoFar = coins().GetCoinCount();
  ASSERT_GT(paidSoFar, 0);
  ASSERT_LT(paidSoFar, 100);
  game::EventManager::TriggerEvent(game::GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                                   game::EventParam());
  // Checked without running a frame: the event itself pays the rest. The 120 frames after it show
  // that no recalled coin pays a second time.
  EXPECT_EQ(coins().GetCoinCount(), 100);
  EXPECT_TRUE(rewards().activeItems().empty());
  RunFrames(120);
  EXPECT_EQ(coins().GetCoinCount(), 100);
  EXPECT_EQ(rewards().runningFlights(), 0u);
}

TEST_F(RewardFlightTest, ACopyReturnedTwiceGoesBackOnce) {
  Launch();
  engine::GameObject* first = rewards().GetItemFromPool("coin", glm::vec3(0.0f));
  ASSERT_NE(first, nullptr);
  rewards().ReturnToPool("coin", *first);
  // Must be ignored. Otherwise the pool would hold this copy twice, and the 21 requests below
  // would yield only 20 different objects.
  rewards().ReturnToPool("coin", *first);
  std::set<engine::GameObject*> handedOut;
  for (int i = 0; i < 21; ++i)
    handedOut.insert(rewards().GetItemFromPool("coin", glm::vec3(0.0f)));
  EXPECT_EQ(handedOut.size(), 21u);  // 20 made at start, one more on demand; none twice
  EXPECT_TRUE(
      log().Contains("Pool with type coin doesn't exist or is empty. Creating new object."));

  log().ExpectError("No pool item of type gem is defined.");
  EXPECT_EQ(rewards().GetItemFromPool("gem", glm::vec3(0.0f)), nullptr);
  // Returning to an unknown pool only logs a message, while asking one for a copy is an error and
  // gives null.
  rewards().ReturnToPool("gem", *first);
  EXPECT_TRUE(log().Contains("Pool with type gem doesn't exist."));
}

TEST_F(RewardFlightTest, APurchaseFlightPaysItsOwnAmountWhateverElseChanges) {
  struct Case {
    CoinAmount amount;
    int coins;
    int perCoin;
    CoinAmount settlement;
  };
  // 2500 splits evenly into 20 coins of 125. For 2010 each coin carries 100, which makes 2000, and
  // a last credit of 10 settles the rest.
  const Case cases[] = {{2500, 20, 125, 0}, {2010, 20, 100, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    StartWithNoCoins();
    rewards().PlayPurchaseCoinAnim(c.amount, "gift", 0.4f, 0.5f, 50.0f, "Popup");
    RunFrames(10);
    // 500 differs from every share and settlement in the table, so it cannot disturb the count of
    // coin credits.
    coins().CoinAdd(500, "custom");  // another change during the flight stays
    RunFrames(120);
    std::vector<int> credits = Credits();
    ASSERT_FALSE(credits.empty());
    EXPECT_EQ(std::count(credits.begin(), credits.end(), c.perCoin), c.coins);
    EXPECT_EQ(credits.back(), c.settlement == 0 ? c.perCoin : c.settlement);
    EXPECT_EQ(coins().GetCoinCount(), c.amount + 500);
    Relaunch();
  }
}

TEST_F(RewardFlightTest, PurchaseFlightsFlyTenCoinsPerStartedTwoThousand) {
  Launch();
  // 9999 is in its fifth two thousand and gives 50 coins. From there the number drops: 10,000
  // flies 20.
  const std::pair<CoinAmount, int> cases[] = {{0, 0},     {1, 10},    {2000, 10},
                                              {2001, 20}, {9999, 50}, {10'000, 20}};
  for (const auto& [amount, coinCount] : cases)
    EXPECT_EQ(rewards().CalculateCoinCount(amount), coinCount) << amount;
}

}  // namespace
}  // namespace loftwing::testing

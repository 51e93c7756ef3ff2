/*
 * Runs the adverts facade over a local network whose behaviour each test picks, and checks what a
 * show reports back, how failed loads are retried, how revenue adds up and which shows reach
 * analytics. A test starts the services, waits until an advert is ready, shows it with a set of
 * counters, closes it and steps frames before it counts. Impressions skip the show and are raised
 * straight on the network's event. Preferences and the analytics file outlive a relaunch, which
 * the revenue test relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analytics_lines.h"
#include "engine/data/number_format.h"
#include "engine/data/preferences.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/services/ads/ad_testers.h"
#include "game/services/ads/test_suite_opener.h"
#include "services_fixture.h"

namespace loftwing::testing {
namespace {

using game::LocalAdBehaviour;

// How often each outcome of one show was called.
struct Outcomes {
  // Brace-initialised in the order closed, granted, failed, so {0, 1, 0} in the case table means
  // one grant and nothing else.
  int closed = 0;
  int granted = 0;
  int failed = 0;
  // A total of 1 proves that one callback ran and ran once, whichever it was.
  int total() const { return closed + granted + failed; }
};

enum class Kind { Rewarded, Interstitial };

class AdsTest : public ServicesTest {
 protected:
  // The callbacks hold `outcomes` by reference, so the counters must live until the show has
  // ended. An interstitial has no grant callback, so its `granted` stays 0.
  void Show(Kind kind, Outcomes& outcomes, const std::string& placement = "test") {
    if (kind == Kind::Rewarded) {
      ads_->ShowRewardedAd(
          placement, [&outcomes] { ++outcomes.closed; }, [&outcomes] { ++outcomes.granted; },
          [&outcomes] { ++outcomes.failed; });
    } else {
      ads_->ShowInterstitialAd(
          placement, [&outcomes] { ++outcomes.closed; }, [&outcomes] { ++outcomes.failed; });
    }
  }

  bool Ready(Kind kind) {
    return kind == Kind::Rewarded ? ads_->IsRewardedAdReady() : ads_->IsInterstitialAdReady();
  }

  // Raises the network's event directly, so revenue can be tested with exact amounts and without
  // showing an advert.
  void Impression(double revenue, const std::string& unit = kRewardedUnit) {
    network_->OnImpressionDataReady.Invoke(game::ImpressionData{revenue, unit});
  }
};

struct PathCase {
  const char* name;
  LocalAdBehaviour behaviour;
  // Switches off both kinds on the facade while the network still fills, so the failure has to
  // come from the facade.
  bool switchedOff;
  // Expected outcome counts for rewarded and for interstitial.
  Outcomes rewarded;
  // Differs from `rewarded` only on the good path: a rewarded advert that is watched reports its
  // grant and no separate close, an interstitial reports its close.
  Outcomes interstitial;
};

TEST_F(AdsTest, EveryShowPathEndsInExactlyOneOutcome) {
  const std::vector<PathCase> cases = {
      {"ready, shown, granted or closed", LocalAdBehaviour::Fill, false, {0, 1, 0}, {1, 0, 0}},
      {"no fill", LocalAdBehaviour::NoFill, false, {0, 0, 1}, {0, 0, 1}},
      {"load failure", LocalAdBehaviour::LoadFail, false, {0, 0, 1}, {0, 0, 1}},
      {"display failure", LocalAdBehaviour::ShowFail, false, {0, 0, 1}, {0, 0, 1}},
      {"switched off", LocalAdBehaviour::Fill, true, {0, 0, 1}, {0, 0, 1}},
  };
  for (const PathCase& path : cases) {
    for (Kind kind : {Kind::Rewarded, Kind::Interstitial}) {
      SCOPED_TRACE(std::string(path.name) +
                   (kind == Kind::Rewarded ? " rewarded" : " interstitial"));
      // Each pair of path and kind gets its own launch, so a pending show or a loaded advert
      // cannot carry over. The dispatcher and the templates are set up again before the services
      // start.
      Relaunch();
      game::InvokeOnMainThread::CreateInstance();
      RegisterServiceTestTemplates(runtime());
      // Expected errors are announced before StartServices, because loading begins there. No fill
      // and a load failure end in the same log line.
      if (path.behaviour == LocalAdBehaviour::NoFill ||
          path.behaviour == LocalAdBehaviour::LoadFail)
        log().ExpectError("Ad failed to load");
      if (path.behaviour == LocalAdBehaviour::ShowFail) {
        log().ExpectError("Ad failed to display");
      }
      StartServices({.behaviour = path.behaviour, .withAutoInterstitials = false});
      // Set after StartServices, which has by then provided the facade these flags belong to.
      ads_->_rewardedAdsEnabled = !path.switchedOff;
      ads_->_interstitialsEnabled = !path.switchedOff;
      // Ready, or the first load has failed.
      RunUntil([&] { return Ready(kind) || log().Contains("Ad failed to load"); });
      // The result is not asserted: with no fill or a failing load the advert does not become
      // ready, and the wait simply runs out.
      RunUntil([&] { return Ready(kind); }, 30);

      Outcomes outcomes;
      Show(kind, outcomes);
      // Not asserted either, since the failing paths have no advert on screen to close.
      CloseAdvert();
      // Keeps stepping well past the close, so that a second, late callback would still be
      // counted.
      RunFrames(120);
      const Outcomes& expected = kind == Kind::Rewarded ? path.rewarded : path.interstitial;
      EXPECT_EQ(outcomes.closed, expected.closed);
      EXPECT_EQ(outcomes.granted, expected.granted);
      EXPECT_EQ(outcomes.failed, expected.failed);
      EXPECT_FALSE(ads_->rewardedShowPending());
      EXPECT_FALSE(ads_->interstitialShowPending());
      // Checked inside the loop, so each case answers for its own expected error.
      log().Verify();
    }
  }
}

TEST_F(AdsTest, ASecondShowWhilePendingFailsAtOnceAndTheFirstStillEndsOnce) {
  StartServices({});
  ASSERT_TRUE(AdsReady());
  for (Kind kind : {Kind::Rewarded, Kind::Interstitial}) {
    Outcomes first;
    Outcomes second;
    Show(kind, first);
    // No frame runs between the two calls, so the first show is certain to be pending when the
    // second arrives.
    Show(kind, second);
    // Read before any frame is stepped: the refusal has to come from within the call itself.
    EXPECT_EQ(second.failed, 1);
    EXPECT_EQ(second.total(), 1);
    ASSERT_TRUE(CloseAdvert());
    RunFrames(30);
    EXPECT_EQ(first.total(), 1);
    // Only the total and the failures are compared, because the good ending is a grant for one
    // kind and a close for the other.
    EXPECT_EQ(first.failed, 0);
    // Still 1 after the close, so the refused caller is not told about the first caller's advert.
    EXPECT_EQ(second.total(), 1);
    ASSERT_TRUE(RunUntil([&] { return Ready(kind); }));
  }
}

TEST_F(AdsTest, AFailedDisplayReleasesItsShowSoTheNextAdvertReportsOnlyToItsOwnCaller) {
  log().ExpectError("Ad failed to display");
  StartServices({.behaviour = LocalAdBehaviour::ShowFail, .withAutoInterstitials = false});
  ASSERT_TRUE(AdsReady());
  Outcomes failedShow;
  Show(Kind::Rewarded, failedShow);
  RunFrames(5);
  EXPECT_EQ(failedShow.failed, 1);
  ASSERT_TRUE(RunUntil([&] { return Ready(Kind::Rewarded); }));
  // The reload makes the advert ready again; the network would now grant it on close.
  Outcomes later;
  Show(Kind::Rewarded, later);
  RunFrames(5);
  // A callback left over from the failed show would raise this total to 2 when the later show
  // ends.
  EXPECT_EQ(failedShow.total(), 1);
  EXPECT_EQ(later.total(), 1);
}

TEST_F(AdsTest, AFailedLoadIsRetriedWithAWaitThatDoublesUpToItsCap) {
  log().ExpectError("Ad failed to load");
  StartServices({.behaviour = LocalAdBehaviour::LoadFail, .withAutoInterstitials = false});
  // At 60 frames a second this is 14 s. The fifth load has failed by about 12.1 s and a sixth
  // would start at about 16.1 s, so the counts below have room on both sides.
  RunFrames(60 * 14);
  // A wait of 1 s doubling to a 4 s cap after each failed 0.2 s load: loads start at about 0.1,
  // 1.3, 3.5, 7.7 and 11.9 s, and the fifth failure schedules the next after 4 s again.
  const std::size_t loads = log().Count("[RewardedAdUnitHandler] Loading ad for unit");
  EXPECT_EQ(loads, 5u);
  EXPECT_EQ(log().Count("Loading again in 1 s for unit: test-rewarded"), 1u);
  EXPECT_EQ(log().Count("Loading again in 2 s for unit: test-rewarded"), 1u);
  // The third, fourth and fifth failures all wait 4 s: the third by doubling 2 s, the other two
  // because of the cap.
  EXPECT_EQ(log().Count("Loading again in 4 s for unit: test-rewarded"), 3u);
}

TEST_F(AdsTest, RevenueMilestonesFireAtTheirThresholdsAndSurviveARelaunch) {
  StartServices({.withAutoInterstitials = false});
  ASSERT_TRUE(AdsReady());
  Impression(0.04);
  Impression(0.05);
  // The sum is 0.09 here, still short of the first threshold of 0.1.
  EXPECT_TRUE(AnalyticsLinesNamed(dataFolder(), "events", "ad_revenue").empty());
  // Brings the sum to 0.12, past 0.1. The milestone names the threshold that was crossed, not the
  // sum, and the next threshold becomes 0.2.
  Impression(0.03);
  auto milestones = AnalyticsLinesNamed(dataFolder(), "events", "ad_revenue");
  ASSERT_EQ(milestones.size(), 1u);
  EXPECT_EQ(milestones[0]["params"]["revenue"], "over_0.100");
  EXPECT_FLOAT_EQ(ads_->UserRevenueOffset(), 0.2f);
  // Within the quiet 5 s the revenue still counts, but no milestone is reported.
  Impression(0.1);
  EXPECT_NEAR(ads_->UserTotalRevenue(), 0.22, 1e-12);
  EXPECT_EQ(AnalyticsLinesNamed(dataFolder(), "events", "ad_revenue").size(), 1u);
  // The expected text adds the amounts in the order they arrived, because floating-point sums can
  // differ in their last digits when the order changes.
  EXPECT_EQ(runtime().preferences().GetString("UserTotalRevenue"),
            engine::FormatDouble(0.04 + 0.05 + 0.03 + 0.1));

  Relaunch();
  game::InvokeOnMainThread::CreateInstance();
  RegisterServiceTestTemplates(runtime());
  StartServices({.withAutoInterstitials = false});
  EXPECT_NEAR(ads_->UserTotalRevenue(), 0.22, 1e-12);
  EXPECT_FLOAT_EQ(ads_->UserRevenueOffset(), 0.2f);
  ASSERT_TRUE(AdsReady());
  // The sum of 0.221 is already past the stored threshold of 0.2, so the first impression of the
  // new run reports the milestone that the quiet time held back.
  Impression(0.001);
  milestones = AnalyticsLinesNamed(dataFolder(), "events", "ad_revenue");
  ASSERT_EQ(milestones.size(), 2u);
  EXPECT_EQ(milestones[1]["params"]["revenue"], "over_0.200");
}

TEST_F(AdsTest, UnusableRevenueIsTreatedAsAbsentOnArrivalAndOnLoad) {
  // Both values must be stored before StartServices, as the facade takes them up when it starts.
  // "nan" counts as no revenue at all, while the comma in "0,3" is read as a decimal point and
  // gives 0.3.
  runtime().preferences().SetString("UserTotalRevenue", "nan");
  runtime().preferences().SetString("UserRevenueOffset", "0,3");
  StartServices({.withAutoInterstitials = false});
  EXPECT_EQ(ads_->UserTotalRevenue(), 0.0);
  EXPECT_FLOAT_EQ(ads_->UserRevenueOffset(), 0.3f);
  ASSERT_TRUE(AdsReady());
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -0.5})
    Impression(bad);
  network_->OnImpressionDataReady.Invoke(game::ImpressionData{std::nullopt, kRewardedUnit});
  EXPECT_EQ(ads_->UserTotalRevenue(), 0.0);
  // A valid amount from a unit the facade does not know leaves the total alone.
  Impression(0.05, "another-unit");
  EXPECT_EQ(ads_->UserTotalRevenue(), 0.0);
}

TEST_F(AdsTest, InitialisingAgainOrASecondFacadeNeverCountsAnImpressionTwice) {
  log().ExpectError("App Key is not set correctly");
  StartServices({.appKey = "", .withAutoInterstitials = false});
  RunFrames(30);
  // No flag was recorded, so the attempt with the empty key never got as far as initialising the
  // network.
  EXPECT_FALSE(network_->consentAtInit().has_value());
  // The key arrives and initialisation is asked for again, twice.
  handler_->_mediationSettings = game::MediationSettings{"now-set"};
  ads_->DoInitializeAds();
  ads_->DoInitializeAds();
  // The second facade shares the handler, so it could hear the same impressions and add them to
  // its own total.
  auto& duplicate = runtime().CreateObject("SecondAds").AddComponent<game::AdsManager>();
  duplicate._networkHandler = handler_;
  duplicate.DoInitializeAds();
  ASSERT_TRUE(AdsReady());
  ads_->DoInitializeAds();
  RunFrames(30);
  // Five initialisation requests follow or precede this point on two facades, yet the handlers are
  // created once.
  EXPECT_EQ(log().Count("SDK Initialized. Creating Ad Unit Handlers"), 1u);
  int republished = 0;
  ads_->OnAdRevenuePaid.AddListener([&republished](const game::ImpressionData&) { ++republished; });
  Impression(0.01);
  // A facade subscribed twice would republish the impression twice and double the total below.
  EXPECT_EQ(republished, 1);
  EXPECT_DOUBLE_EQ(ads_->UserTotalRevenue(), 0.01);
  EXPECT_EQ(duplicate.UserTotalRevenue(), 0.0);
}

TEST_F(AdsTest, ShowAttemptsAreReportedOnlyWhenTheyReachTheNetwork) {
  StartServices({.withAutoInterstitials = false});
  ASSERT_TRUE(AdsReady());
  ads_->_rewardedAdsEnabled = false;
  Outcomes refused;
  Show(Kind::Rewarded, refused, "spinner");
  EXPECT_EQ(refused.failed, 1);
  ads_->_rewardedAdsEnabled = true;
  Outcomes shown;
  Show(Kind::Rewarded, shown, "double_coin");
  const auto attempts = AnalyticsLinesNamed(dataFolder(), "events", "ad_rewarded");
  // Two shows were asked for but only one line was written: the refused "spinner" show left no
  // trace.
  ASSERT_EQ(attempts.size(), 1u);
  EXPECT_EQ(attempts[0]["params"]["name"], "double_coin");
  EXPECT_EQ(attempts[0]["params"]["level_number"], 1);
  // Removing adverts stops interstitials only.
  ads_->SetAdsRemoved(true);
  // Holds although an interstitial was loaded before and its own switch is still on.
  EXPECT_FALSE(ads_->IsInterstitialAdReady());
  EXPECT_EQ(runtime().preferences().GetInt(game::AdsManager::AdsRemovedKey), 1);
  Outcomes interstitial;
  Show(Kind::Interstitial, interstitial);
  EXPECT_EQ(interstitial.failed, 1);
  EXPECT_TRUE(AnalyticsLinesNamed(dataFolder(), "events", "ad_interstitial").empty());
}

TEST_F(AdsTest, TheTestSuiteOpensAfterAFewPressesInARow) {
  StartServices({.withAutoInterstitials = false});
  engine::RectTransform& canvas = *engine::Canvas::Create(runtime(), "canvas").rectTransform();
  engine::Button& button = TestButton(runtime(), "suite", canvas, {0.0f, 0.0f});
  auto& opener = button.gameObject().AddComponent<game::TestSuiteOpener>();
  // Read from the opener rather than assumed, since the test only relies on it lying between 3 and
  // 6.
  const int first = opener.maxClickCount();
  EXPECT_GE(first, 3);
  EXPECT_LE(first, 6);
  for (int press = 1; press <= 10; ++press) {
    button.onClick.Invoke();
    if (press == first) {
      EXPECT_EQ(network_->testSuiteLaunches(), 1);
    }
  }
  // The first opening needs at most 6 presses, so ten are enough for one launch whatever the
  // threshold is.
  EXPECT_GE(network_->testSuiteLaunches(), 1);
  EXPECT_LE(network_->testSuiteLaunches(), 2);
}

TEST_F(AdsTest, TheRewardTesterPaysItsGrantIntoTheCoinBalance) {
  runtime().CreateObject("SaveManager").AddComponent<game::SaveManager>();
  runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
  auto& coins = runtime().CreateObject("CoinManager").AddComponent<game::CoinManager>();
  // A balance other than zero tells a grant that is added (130) from one that overwrites the
  // balance (100).
  coins.CoinCount = 30;
  StartServices({.withAutoInterstitials = false});
  engine::RectTransform& canvas = *engine::Canvas::Create(runtime(), "canvas").rectTransform();
  engine::Button& button = TestButton(runtime(), "reward", canvas, {0.0f, 0.0f});
  auto& tester = button.gameObject().AddComponent<game::AdRewardTester>();
  tester._showRewardAdButton = &button;
  ASSERT_TRUE(AdsReady());
  // The button becomes pressable some frames after the advert is ready, so the tap has to wait for
  // it.
  RunUntil([&] { return button.IsInteractable(); });
  ASSERT_TRUE(button.IsInteractable());
  TapButton(button);
  ASSERT_TRUE(CloseAdvert());
  RunFrames(2);
  // The tester counts only what it was granted, while the coin manager adds the same 100 to the 30
  // already there.
  EXPECT_EQ(tester.playerCoins(), 100);
  EXPECT_EQ(coins.GetCoinCount(), 130);
  EXPECT_TRUE(
      log().Contains("[AdRewardTester] SUCCESS: Player was granted the reward. They now "
                     "have 100 coins."));
  // A grant is no spend: nothing goes to analytics as spent coins.
  EXPECT_TRUE(AnalyticsLinesNamed(dataFolder(), "events", "game_spend_coin").empty());
}

}  // namespace
}  // namespace loftwing::testing

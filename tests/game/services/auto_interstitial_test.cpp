/*
 * Tests when the automatic interstitial controller shows an advert and which of the caller's two
 * callbacks it runs. Each test starts the services with a chosen advert behaviour, asks for a show
 * through Try, and checks the counts in Heard and the time left on the timer. The timer stands at
 * 120 s before the first advert, 60 s after a shown one and 30 s after a failed or unready one.
 */
#include <gtest/gtest.h>

#include "engine/data/preferences.h"
#include "services_fixture.h"

namespace loftwing::testing {
namespace {

using game::AutoInterstitialController;
using game::InterstitialShowTypes;

// Counts and not flags, so that a callback that runs twice is noticed.
struct Heard {
  int closed = 0;
  int failed = 0;
};

class AutoInterstitialTest : public ServicesTest {
 protected:
  // Both callbacks keep a reference to heard and may run frames later, so it must outlive the
  // frames that follow the call.
  void Try(int level, Heard& heard) {
    auto_->TryShowAd(
        level, [&heard] { ++heard.closed; }, [&heard] { ++heard.failed; });
  }
  bool InterstitialReady() {
    return RunUntil([this] { return ads_->IsInterstitialAdReady(); });
  }
};

TEST_F(AutoInterstitialTest, LevelBasedFirstAdvertAtLevelFiveThenAfterEachCoolDown) {
  StartServices({});
  ASSERT_TRUE(InterstitialReady());
  for (int level = 1; level <= 4; ++level) {
    Heard heard;
    Try(level, heard);
    // No frame has run since Try, so the refusal comes from within the call.
    EXPECT_EQ(heard.failed, 1) << level;
    EXPECT_EQ(heard.closed, 0) << level;
  }
  // Before the first advert the timer does not run in this mode.
  EXPECT_FLOAT_EQ(auto_->TimeRemaining(), 120.0f);
  Heard fifth;
  Try(5, fifth);
  EXPECT_TRUE(auto_->showPending());
  ASSERT_TRUE(CloseAdvert());
  RunFrames(5);
  EXPECT_EQ(fifth.closed, 1);
  EXPECT_EQ(fifth.failed, 0);
  EXPECT_EQ(runtime().preferences().GetInt(AutoInterstitialController::FirstAdShownKey), 1);
  // The tolerance leaves room for the five frames, about 0.083 s.
  EXPECT_NEAR(auto_->TimeRemaining(), 60.0f, 0.1f);

  // The cool-down runs in play time; a level end before it is over shows nothing.
  ASSERT_TRUE(InterstitialReady());
  Heard early;
  Try(6, early);
  EXPECT_EQ(early.failed, 1);
  RunFrames(60 * 61);
  // Due now; level ends that find no advert ready keep it due.
  ads_->_interstitialsEnabled = false;
  for (int level = 7; level <= 9; ++level) {
    Heard none;
    Try(level, none);
    EXPECT_EQ(none.failed, 1);
  }
  ads_->_interstitialsEnabled = true;
  Heard due;
  // Asked in the same frame as the switch back on, so a show here proves that the three misses did
  // not restart the cool-down.
  Try(10, due);
  ASSERT_TRUE(CloseAdvert());
  RunFrames(5);
  EXPECT_EQ(due.closed, 1);

  // A relaunch remembers the first advert: the cool-down starts at 60 s.
  Relaunch();
  game::InvokeOnMainThread::CreateInstance();
  RegisterServiceTestTemplates(runtime());
  StartServices({});
  RunFrames(1);
  EXPECT_NEAR(auto_->TimeRemaining(), 60.0f, 0.1f);
}

TEST_F(AutoInterstitialTest, ARequestWhileAShowIsPendingIsRefusedAndTheFirstCallerStillHears) {
  StartServices({});
  ASSERT_TRUE(InterstitialReady());
  Heard first;
  Heard second;
  Try(5, first);
  Try(6, second);
  EXPECT_EQ(second.failed, 1);
  EXPECT_EQ(second.closed, 0);
  ASSERT_TRUE(CloseAdvert());
  RunFrames(5);
  EXPECT_EQ(first.closed, 1);
  EXPECT_EQ(first.failed, 0);
  // Still a single answer: closing the first advert must not reach the refused caller.
  EXPECT_EQ(second.failed + second.closed, 1);
}

TEST_F(AutoInterstitialTest, ADisplayFailureReachesTheCallerAndSetsTheRetryTimer) {
  log().ExpectError("Ad failed to display");
  log().ExpectError("Ad failed to show unexpectedly");
  // With this behaviour the advert loads and fails only when shown, so the wait for readiness
  // still succeeds.
  StartServices({.behaviour = game::LocalAdBehaviour::ShowFail});
  ASSERT_TRUE(InterstitialReady());
  Heard heard;
  Try(5, heard);
  RunFrames(5);
  EXPECT_EQ(heard.failed, 1);
  EXPECT_EQ(heard.closed, 0);
  EXPECT_FALSE(auto_->showPending());
  EXPECT_NEAR(auto_->TimeRemaining(), 30.0f, 0.2f);
}

TEST_F(AutoInterstitialTest, TimeBasedRetriesAfterThirtySecondsWhenNoAdvertIsReady) {
  log().ExpectError("Ad failed to load");
  StartServices({.behaviour = game::LocalAdBehaviour::NoFill});
  // Scene settings, read when the controller starts at the first frame.
  auto_->_interstitialShowType = InterstitialShowTypes::TimeBased;
  auto_->_firstInterval = 2.0f;
  // The 2 s interval ends at frame 120, and five more frames leave 30 - 0.083, about 29.92 s.
  RunFrames(60 * 2 + 5);
  EXPECT_EQ(log().Count("Ad not ready. Retrying in a few seconds."), 1u);
  EXPECT_NEAR(auto_->TimeRemaining(), 30.0f - 5.0f / 60.0f, 0.05f);
  // Frame 1925 in all: past the second try near 1920, long before a third near 3720.
  RunFrames(60 * 30);
  EXPECT_EQ(log().Count("Ad not ready. Retrying in a few seconds."), 2u);
}

TEST_F(AutoInterstitialTest, WithAdvertsRemovedTheCallerHearsClosedAndTheTimerStops) {
  StartServices({});
  ASSERT_TRUE(InterstitialReady());
  ads_->SetAdsRemoved(true);
  EXPECT_TRUE(auto_->isDisabled());
  Heard heard;
  Try(5, heard);
  // Removed adverts count as closed, and the answer comes without a frame being run.
  EXPECT_EQ(heard.closed, 1);
  EXPECT_EQ(heard.failed, 0);
  EXPECT_EQ(ShownAdvert(), nullptr);
}

}  // namespace
}  // namespace loftwing::testing

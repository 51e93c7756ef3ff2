/*
 * Checks what each way out of the level-end popups pays, charges and announces. The consolation
 * and completed fixtures add a helper that hands over the popup's input before it opens; the
 * play-on tests need only Show. An advert press leaves a pending show on the scripted network, and
 * the test then grants, closes or fails it by hand. Several tests press again while a popup is
 * leaving, since one showing may pay or charge only once.
 */
#include <gtest/gtest.h>

#include "game/flow/level_result.h"
#include "game/services/ads/reward_outcome_lines.h"
#include "level_end_scene.h"

namespace loftwing::testing {
namespace {

using game::CoinAmount;

class ConsolationTest : public LevelEndTest {
 protected:
  void ShowFailed(int distance = 100) {
    // The distance has to be recorded before the popup opens, as the reward is worked out from it.
    // On the first level a distance of 101 is worth 101 coins.
    game::GameStatsManager::Instance()->LastFlightDistance(distance);
    Show("level_failed");
  }
};

TEST_F(ConsolationTest, TryAgainPaysTheFlightsCoinsOnceThenRetries) {
  Launch();
  ShowFailed(101);
  EXPECT_EQ(consolation->rewardAmount, 101);
  EXPECT_EQ(consolation->coinTxt->text, "101");
  Press(consolation->buttonTryAgain);
  Press(consolation->buttonTryAgain);  // during the exit: not taken
  Press(consolation->buttonAds);
  RunExit();
  EXPECT_EQ(Coins(), kStartCoins + 101);
  // The advert press came after Try Again had been taken, so no advert may open.
  EXPECT_EQ(network->shows, 0);
  EXPECT_EQ(Retries(), 1);
  EXPECT_EQ(levels().extraSubLevelIndex, 1);
  EXPECT_FALSE(Shown(*consolation));
}

TEST_F(ConsolationTest, TheDoubleCoinAdvertPaysTwiceWhenGrantedAndOnceOtherwise) {
  struct Case {
    const char* outcome;
    CoinAmount paid;
  };
  // A distance of 100 is worth 100 coins, so a granted advert ends at 500 + 200 = 700 and the
  // other two outcomes at 600.
  const Case cases[] = {{"granted", 200}, {"closed early", 100}, {"failed", 100}};
  log().ExpectError(game::reward_outcome::kFailedLine);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    // Each case gets its own run, so the balance starts at 500 and the retry count at 0 again.
    Restart();
    ShowFailed();
    Press(consolation->buttonAds);
    ASSERT_EQ(network->pending.placement, "double_coin");
    const std::string outcome = c.outcome;
    // Keeps a copy of the finished show with its callbacks, so that the grant can be fired once
    // more below. After a close or a failure, that becomes a grant arriving too late.
    const ScriptedAdNetwork::Show ended = outcome == "granted"  ? network->Grant()
                                          : outcome == "failed" ? network->Fail()
                                                                : network->Close();
    // A second outcome of the same advert, or a press during the exit, pays nothing more.
    if (ended.onGranted)
      ended.onGranted();
    Press(consolation->buttonTryAgain);
    RunExit();
    EXPECT_EQ(Coins(), kStartCoins + c.paid);
    EXPECT_EQ(Retries(), 1);
  }
}

TEST_F(ConsolationTest, AnOutcomeFromAnEarlierShowingIsIgnored) {
  Launch();
  ShowFailed();
  Press(consolation->buttonAds);
  // Copied by value, so the first showing's callback remains at hand after the popup has been
  // hidden and opened again. The popup object is the same both times; only the showing differs.
  const ScriptedAdNetwork::Show stale = network->pending;
  consolation->Hide(true);
  RunFrames(30);
  ShowFailed();
  stale.onGranted();
  RunExit();
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_TRUE(Shown(*consolation));
}

TEST_F(ConsolationTest, WithoutRewardedAdvertsThereIsNoAdvertButton) {
  Launch({.rewardedAds = false});
  ShowFailed();
  EXPECT_FALSE(consolation->buttonAds->gameObject().activeInHierarchy());
  EXPECT_TRUE(log().Contains("layout button buttonTryAgain"));
  EXPECT_FALSE(log().Contains("layout button buttonAds"));
}

TEST_F(ConsolationTest, FarIntoTheGameTheConsolationSaturates) {
  Launch();
  levels().currLevelIndex = 5000;  // the income multiplier has doubled past any amount
  ShowFailed(1000);
  EXPECT_EQ(consolation->rewardAmount, std::numeric_limits<CoinAmount>::max());
  Press(consolation->buttonAds);
  // The reward is already at the maximum, so both doubling it and adding it to the 500 coins would
  // overflow. Each step has to stop at the limit.
  network->Grant();
  RunExit();
  EXPECT_EQ(Coins(), std::numeric_limits<CoinAmount>::max());
}

class PlayOnTest : public LevelEndTest {};

TEST_F(PlayOnTest, ARevivedAdvertPlaysOnWithoutChargingAndAFailedOneLeavesEveryButtonUsable) {
  log().ExpectError(game::reward_outcome::kFailedLine);
  Launch();
  Show("play_on");
  ASSERT_TRUE(playOn->buttonAds->gameObject().activeInHierarchy());
  Press(playOn->buttonAds);
  // A failure, an early close and a grant follow one another within a single showing, so each
  // press also proves that the outcome before it left the button working.
  network->Fail();
  RunFrames(5);
  EXPECT_TRUE(Shown(*playOn));
  Press(playOn->buttonAds);
  network->Close();
  RunFrames(5);
  EXPECT_TRUE(Shown(*playOn));
  EXPECT_EQ(events->Count(game::GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON), 0);

  Press(playOn->buttonAds);
  ASSERT_EQ(network->pending.placement, "level_revived");
  network->Grant();
  RunFrames(30);
  EXPECT_EQ(events->Count(game::GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON), 1);
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_FALSE(Shown(*playOn));
  // A revival by advert does not count towards the coin price, which stays at its first step.
  EXPECT_EQ(game::GameManager::Instance()->PlayOnCurrentLevelMultiplier, 0);
}

TEST_F(PlayOnTest, PlayingOnForCoinsChargesOnceAndTheNextCostsOneMoreMultiple) {
  Launch();
  // The balance goes 500, 450, 350, 200. The second press lands during the exit; if it were
  // charged too, the check against before - price would fail.
  for (CoinAmount price : {50, 100, 150}) {
    SCOPED_TRACE(price);
    const CoinAmount before = Coins();
    Show("play_on");
    EXPECT_EQ(playOn->textPrice->text, std::to_string(price));
    Press(playOn->buttonPlayOn);
    Press(playOn->buttonPlayOn);
    RunFrames(30);
    EXPECT_EQ(Coins(), before - price);
  }
  EXPECT_EQ(events->Count(game::GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON), 3);
  // The event carries 50 although the third revival cost 150, so this parameter is not the amount
  // spent.
  EXPECT_EQ(events->Last(game::GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON)->param.paramInt, 50);
  levels().LevelTryAgainClicked();  // a new attempt starts the price over
  Show("play_on");
  EXPECT_EQ(playOn->textPrice->text, "50");
}

TEST_F(PlayOnTest, TooFewCoinsLeaveThePressUntakenAndTryAgainStillWorks) {
  Launch();
  // One coin short of the first price of 50, and set before the popup opens.
  game::CoinManager::Instance()->CoinCount = 49;
  Show("play_on");
  Press(playOn->buttonPlayOn);
  RunFrames(10);
  EXPECT_TRUE(Shown(*playOn));
  EXPECT_EQ(Coins(), 49);
  Press(playOn->buttonTryAgain);
  RunExit();
  EXPECT_FALSE(Shown(*playOn));
  EXPECT_EQ(Retries(), 1);
  EXPECT_EQ(events->Count(game::GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON), 0);
}

class CompletedTest : public LevelEndTest {
 protected:
  void ShowCompleted(CoinAmount amount) {
    // The event carries only a pointer to this local, which ends with the helper. The popup must
    // have taken the amount by then, because the tests press Claim afterwards.
    game::LevelResult won;
    won.rewardCoin = amount;
    game::EventManager::TriggerEvent(
        game::GameConstants::GameEvents::OPEN_POPUP,
        game::EventParam({.model = &won, .paramStr = "level_completed"}));
    RunFrames(30);
  }
};

TEST_F(CompletedTest, ClaimPaysTheRewardHandedOverAndClaimDoublePaysTwiceWithNoAdvert) {
  struct Case {
    bool twice;
    CoinAmount paid;
  };
  // From 500 coins the plain claim ends at 650 and the double one at 800. The extra Claim press
  // during the exit must add nothing in either case.
  for (const Case& c : {Case{false, 150}, Case{true, 300}}) {
    SCOPED_TRACE(c.paid);
    Restart();
    ShowCompleted(150);
    ASSERT_TRUE(Shown(*completed));
    EXPECT_EQ(completed->currRewardItem->countTxt->text, "150");
    Press(c.twice ? completed->buttonClaimDouble : completed->buttonClaim);
    Press(completed->buttonClaim);
    RunExit();
    EXPECT_EQ(Coins(), kStartCoins + c.paid);
    EXPECT_EQ(network->shows, 0);
    EXPECT_FALSE(Shown(*completed));
  }
}

TEST_F(CompletedTest, WithoutRewardedAdvertsOnlyTheClaimButtonShows) {
  Launch({.rewardedAds = false});
  ShowCompleted(40);
  // The double claim goes away with rewarded adverts even though pressing it shows none.
  EXPECT_FALSE(completed->buttonClaimDouble->gameObject().activeInHierarchy());
  // The space after the name matters: without it this text would also match the line for
  // buttonClaimDouble.
  EXPECT_TRUE(log().Contains("layout button buttonClaim "));
  EXPECT_FALSE(log().Contains("layout button buttonClaimDouble"));
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Plays through the popups, the end game panel and the hearts widget on the scene that
 * LevelEndTest provides, checking what is shown and what is paid. A test brings the scene up,
 * shows a popup by name or announces a level event, presses buttons and runs frames until the
 * timed part is over. Coin and heart counts are held to exact totals, so a double payment fails
 * just as a missing one does.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/progression/rewards/coin_animation_finish.h"
#include "game/ui/top_bar/button_popup.h"
#include "level_end_scene.h"

namespace loftwing::testing {
namespace {

using Level = game::GameConstants::LEVEL_EVENTS;

class ScreensTest : public LevelEndTest {
 protected:
  // Runs no frames, so a check placed right after it sees only what the listeners did during the
  // event itself.
  void Announce(const char* event) { game::EventManager::TriggerEvent(event, game::EventParam()); }
  bool PanelShown() const { return endGame->panel->activeSelf(); }
};

TEST_F(ScreensTest, TheRewardPopupPaysOncePerShowingWhicheverButtonsArePressed) {
  Launch();
  levels().currLevelIndex = 0;
  // A copy, so changing the count leaves the manager's own model alone.
  game::RewardModel coin = game::RewardManager::Instance()->rewardModels.front();
  coin.count = 40;
  Show("reward", {coin});
  EXPECT_EQ(reward->titleTxt->text, "LEVEL 1 COMPLETED!");
  // All three presses land before the popup has left. The first one decides: the advert button
  // pays double, 2 * 40 = 80, and the other two add nothing.
  Press(reward->buttonAds);
  Press(reward->buttonClaim);
  Press(reward->buttonAds);
  RunExit();
  EXPECT_EQ(Coins(), kStartCoins + 80);
  EXPECT_FALSE(Shown(*reward));
  EXPECT_TRUE(log().Contains("Hide Reward Popup..."));

  Show("reward", {coin});  // a new showing takes one press again
  // One item, not two: the first showing's item is not carried over.
  EXPECT_EQ(reward->items.size(), 1u);
  Press(reward->buttonClaim);
  RunExit();
  // The claim button pays the plain 40, which brings the total gain to 80 + 40 = 120.
  EXPECT_EQ(Coins(), kStartCoins + 120);
}

TEST_F(ScreensTest, TheNextButtonsCoinBurstSpreadsOnItsAnimatorThenFliesToTheCounter) {
  Launch();
  Show("level_completed");
  auto* burst = completed->gameObject().GetComponentInChildren<game::CoinAnimationFinish>();
  ASSERT_NE(burst, nullptr);
  engine::Animator& animator = *burst->animator;
  EXPECT_FALSE(animator.enabled()) << "idle until the button is pressed";
  // A coin is hidden only when its graphic is off and it is back at exactly zero, its resting
  // place in the button. One coin failing either condition makes the answer false.
  auto hidden = [&] {
    for (engine::Transform* coin : burst->transform().children()) {
      if (coin->gameObject().GetComponentInChildren<engine::Graphic>()->enabled() ||
          coin->localPosition() != glm::vec3(0.0f))
        return false;
    }
    return true;
  };
  EXPECT_TRUE(hidden());

  burst->OnNextClicked();
  RunFrames(3);
  EXPECT_TRUE(animator.IsInState("Burst"));
  for (engine::Transform* coin : burst->transform().children())
    EXPECT_GT(glm::length(coin->localPosition()), 10.0f) << "thrown out of the button";
  // Seven frames since the click, about 0.12 s at 60 frames a second. The animator must be off by
  // now, while the coins still have their flight to make.
  RunFrames(4);  // past the spread's 0.1 s
  EXPECT_FALSE(animator.enabled());
  RunFrames(60);
  EXPECT_TRUE(hidden()) << "every coin reached the counter and went back to the button";
}

TEST_F(ScreensTest, TheCompletedPopupsConfettiBurstsOverItsCardAtEveryShowing) {
  Launch();
  Show("level_completed");
  ASSERT_TRUE(completed->confetti.alive());
  engine::GameObject& confetti = *completed->confetti;
  std::vector<engine::ParticleSystem*> systems;
  confetti.GetComponentsInChildren(systems, true);
  ASSERT_EQ(systems.size(), 3u);
  // Summed over the three systems, so both showings can be held to the same 120; a single leftover
  // piece would make it 121.
  auto flying = [&] {
    int count = 0;
    for (const engine::ParticleSystem* system : systems)
      count += system->particleCount();
    return count;
  };
  EXPECT_EQ(flying(), 120);
  EXPECT_EQ(confetti.transform().parent()->children().back(), &confetti.transform())
      << "drawn over the rest of the card";

  Press(completed->buttonClaim);
  RunExit();
  EXPECT_FALSE(Shown(*completed));

  // The pieces still falling as the popup went stay with it, hidden, until the next win's burst.
  Show("level_completed");
  EXPECT_EQ(flying(), 120) << "a new burst, none of the last one's left";
}

TEST_F(ScreensTest, TheEndGamePanelComesTwoSecondsAfterALevelEndsAndGoesWithTheNextLevel) {
  Launch();
  Announce(Level::LEVEL_FAILED);
  // The 110 frames are about 1.8 s, just short of the delay, and the next 20 bring it to about 2.2
  // s, just past it.
  RunFrames(110);
  EXPECT_FALSE(PanelShown());
  RunFrames(20);
  EXPECT_TRUE(PanelShown());
  Announce(Level::LEVEL_STARTED);
  EXPECT_FALSE(PanelShown());

  // Started again before it came: it does not come.
  Announce(Level::LEVEL_COMPLETED);
  // The new level starts one second in, with the panel still pending. The 120 frames after it run
  // to three seconds from the level's end, well past the time the panel was due.
  RunFrames(60);
  Announce(Level::LEVEL_STARTED);
  RunFrames(120);
  EXPECT_FALSE(PanelShown());

  // Switching the panel off and on must give up its listener and take it back once. A listener
  // left behind would raise the count, and one not restored would lower it.
  const std::size_t listeners =
      game::EventManager::instance()->ListenerCount(Level::LEVEL_COMPLETED);
  endGame->setEnabled(false);
  endGame->setEnabled(true);
  EXPECT_EQ(game::EventManager::instance()->ListenerCount(Level::LEVEL_COMPLETED), listeners);
}

TEST_F(ScreensTest, TheHeartsPopupOffersAHeartOnlyBelowTheMost) {
  Launch();
  ASSERT_EQ(hearts->GetHeartCount(), 0);  // no game manager hearts configured: none held
  Show("heart_get");
  EXPECT_EQ(heartPopup->textHeartInfo->text, "+1");
  EXPECT_FALSE(heartPopup->containerMax->activeSelf());
  EXPECT_TRUE(heartPopup->buttonGet->IsInteractable());
  Press(heartPopup->buttonGet);
  ASSERT_EQ(network->pending.placement, "heart_get");
  network->Grant();
  EXPECT_EQ(hearts->GetHeartCount(), 1);

  // One heart from the advert and these four make five, the most, so the popup shows the full
  // state at its next showing.
  hearts->AddHeart(4);
  heartPopup->Hide(true);
  RunFrames(30);
  Show("heart_get");
  EXPECT_EQ(heartPopup->textHeartInfo->text, "5");
  EXPECT_TRUE(heartPopup->containerMax->activeSelf());
  EXPECT_FALSE(heartPopup->buttonGet->IsInteractable());
  // Dimmed at once, each part keeping its own tint; the label's soft shadow dims with it.
  engine::Graphic& face = *heartPopup->buttonGet->targetGraphic();
  // Kept from before the dimming, so the colour can be compared afterwards without its alpha.
  const engine::Color faceTint = face.color;
  // Returns -1 when there is no shadow label, a value no alpha has, so the comparisons below fail
  // instead of passing by chance.
  auto shadowAlpha = [this] {
    std::vector<engine::Text*> labels;
    heartPopup->buttonGet->gameObject().GetComponentsInChildren(labels, true);
    for (engine::Text* label : labels) {
      if (label->gameObject().name() == "label shadow")
        return label->color.a;
    }
    return -1.0f;
  };
  RunFrames(1);
  for (engine::Graphic* part : {&face, heartPopup->buttonAds.get(),
                                static_cast<engine::Graphic*>(heartPopup->buttonText.get())}) {
    EXPECT_FLOAT_EQ(part->color.a, 0.5f) << part->gameObject().name();
  }
  EXPECT_EQ(glm::vec3(face.color), glm::vec3(faceTint));
  // Half of the shadow's own 0.18, not the 0.5 of the other parts: dimming multiplies each part's
  // alpha.
  EXPECT_FLOAT_EQ(shadowAlpha(), 0.09f);

  // Down to four, below the most, so the button has to come back with every alpha restored.
  hearts->AddHeart(-1);
  heartPopup->Hide(true);
  RunFrames(30);
  Show("heart_get");
  RunFrames(1);
  EXPECT_TRUE(heartPopup->buttonGet->IsInteractable());
  EXPECT_FLOAT_EQ(face.color.a, 1.0f);
  EXPECT_FLOAT_EQ(shadowAlpha(), 0.18f) << "the shadow stays soft when the button comes back";
}

TEST_F(ScreensTest, WithoutRewardedAdvertsTheHeartsWidgetOpensNoPopup) {
  for (bool rewardedAds : {true, false}) {
    SCOPED_TRACE(rewardedAds);
    // The setting is handed over at a restart, so each pass checks a widget set up with it from
    // the beginning.
    Restart({rewardedAds});
    EXPECT_EQ(heartContainer->iconPlus->activeSelf(), rewardedAds);
    EXPECT_EQ(heartContainer->btnHeartPopup->gameObject().activeSelf(), rewardedAds);
  }
}

TEST_F(ScreensTest, FeedbackDropsInTheWinOrFailPanelAndHidesItself) {
  Launch();
  Show("feedback", {std::string("You Win!")});
  EXPECT_TRUE(feedback->winFeedback->activeSelf());
  EXPECT_FALSE(feedback->failFeedback->activeSelf());
  EXPECT_EQ(feedback->winInfoTxt->text, "You Win!");
  // Nothing calls Hide here; within these 2.5 seconds the popup has to close by itself.
  RunFrames(150);
  EXPECT_FALSE(Shown(*feedback));

  Show("feedback", {std::string("Too low!")});
  EXPECT_TRUE(feedback->failFeedback->activeSelf());
  EXPECT_EQ(feedback->failInfoTxt->text, "Too low!");
}

}  // namespace
}  // namespace loftwing::testing

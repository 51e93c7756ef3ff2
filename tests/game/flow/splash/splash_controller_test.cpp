/*
 * Checks the splash loader: it waits at zero until StartTheLoading is set, fills perc and the bar
 * by a share of what is left, rests for kRestSeconds and then brings in the game scene. The tests
 * set the flag by hand, except the last, where the consent manager must do it. The scene
 * registered as MainScene holds one marker component, and finding that marker is how a test knows
 * the load took place.
 */
#include "game/flow/splash/splash_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/services/consent/gdpr_consent_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::SplashController;

class GameSceneMarker : public engine::Component {};

// A consent service that answers at once that no consent is needed here.
class NotRequiredConsentSdk final : public game::ConsentSdk {
 public:
  void RequestConsentInfoUpdate(game::ConsentCallback done) override { done(std::nullopt); }
  void LoadAndShowConsentFormIfRequired(game::ConsentCallback done) override { done(std::nullopt); }
  void ShowPrivacyOptionsForm(game::ConsentCallback done) override { done(std::nullopt); }
  game::ConsentStatus GetConsentStatus() const override { return game::ConsentStatus::NotRequired; }
  game::ConsentAnswer GetConsentAnswer() const override { return game::ConsentAnswer::None; }
};

class SplashControllerTest : public HeadlessTest {
 protected:
  SplashControllerTest() { RegisterGameScene(); }

  // Called by the constructor and again after a Relaunch, so it works on whichever runtime is
  // current.
  void RegisterGameScene() {
    runtime().scenes().Register("MainScene", [](engine::Scene& scene) {
      scene.CreateObject("marker").AddComponent<GameSceneMarker>();
    });
  }

  SplashController& MakeSplash(bool withBar) {
    engine::Canvas& canvas = engine::Canvas::Create(runtime(), "SplashCanvas");
    engine::RectTransform& caption =
        engine::RectTransform::Create(runtime(), "caption", canvas.rectTransform());
    // The hold lasts until the function returns, so the caption and the bar are assigned before
    // the controller is activated.
    engine::Runtime::ActivationHold hold(runtime());
    auto& splash = canvas.gameObject().AddComponent<SplashController>();
    splash.dontDestroyOnLoad = false;
    splash.textLoading = &caption.gameObject().AddComponent<engine::Text>();
    if (withBar) {
      engine::RectTransform& bar =
          engine::RectTransform::Create(runtime(), "bar", canvas.rectTransform());
      bar_ = &bar.gameObject().AddComponent<engine::Slider>();
      splash.progressSlider = bar_;
    }
    return splash;
  }

  bool GameSceneIn() {
    return runtime().scenes().FindFirstObjectOfType<GameSceneMarker>() != nullptr;
  }

  // Stays null unless MakeSplash is asked for a bar; the runtime's objects own the slider.
  engine::Slider* bar_ = nullptr;
};

TEST_F(SplashControllerTest, TheCaptionCyclesEveryFifthOfASecond) {
  SplashController& splash = MakeSplash(false);
  std::vector<std::string> captions;
  // One step is 1 + 11 = 12 frames, or 0.2 s at 60 fps, so the captions are read in frames 1, 13,
  // 25, 37 and 49, each just after a change is due.
  for (int step = 0; step < 5; ++step) {
    RunFrames(1);
    captions.push_back(splash.textLoading->text);
    RunFrames(11);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"LOADING", "LOADING.", "LOADING..", "LOADING...",
                                                "LOADING"}));
}

TEST_F(SplashControllerTest, TheGameSceneComesEightyFiveFramesAndTwoSecondsAfterTheRelease) {
  SplashController& splash = MakeSplash(true);
  RunFrames(300);
  EXPECT_FALSE(GameSceneIn());
  EXPECT_EQ(bar_->value(), 0.0f);

  splash.StartTheLoading = true;
  float last = 0.0f;
  bool rising = true;
  // Progress starts at 0.25 and each frame at 60 fps adds 5 % of the rest, so 0.75 * 0.95^n is
  // still missing after n frames. That is about 0.0101 after 84 frames and 0.0096 after 85, which
  // makes frame 85 the first to reach 0.99.
  for (int frame = 0; frame < 85; ++frame) {
    RunFrames(1);
    rising = rising && bar_->value() >= last;
    last = bar_->value();
  }
  EXPECT_TRUE(rising);
  EXPECT_EQ(bar_->value(), 1.0f);
  EXPECT_GE(splash.perc(), 0.99f);
  // 115 frames are about 1.92 s, just short of the 2 s rest; the ten after them carry it past 120
  // frames.
  RunFrames(115);
  EXPECT_FALSE(GameSceneIn());
  RunFrames(10);
  EXPECT_TRUE(GameSceneIn());
  EXPECT_TRUE(log().Contains("<Loading Complete : MainScene : 100>"));
  EXPECT_TRUE(log().Contains("<Loading Scene : MainScene : 29>"));
}

TEST_F(SplashControllerTest, TheBarFillsInTheSameTimeAtFourFramesASecondAsAtSixty) {
  // 85 frames at 60 fps to 99 %, then the 2 s rest.
  const float filled = 85.0f / 60.0f;
  for (const float frameTime : {1.0f / 60.0f, 0.25f}) {
    SCOPED_TRACE(frameTime);
    Relaunch();
    RegisterGameScene();
    SplashController& splash = MakeSplash(true);
    RunFrames(1, frameTime);
    splash.StartTheLoading = true;
    float waited = 0.0f;
    // The limit of ten seconds ends the loop if the loader never gets there, so the test fails
    // instead of hanging.
    while (splash.perc() < 0.99f && waited < 10.0f) {
      RunFrames(1, frameTime);
      waited += frameTime;
    }
    // The fill should take 85 / 60, about 1.42 s, but can only end on a frame: with frames of 0.25
    // s that means 1.25 or 1.5 s, both within one frame.
    EXPECT_NEAR(waited, filled, frameTime);
    EXPECT_EQ(bar_->value(), 1.0f);
    while (!GameSceneIn() && waited < 10.0f) {
      RunFrames(1, frameTime);
      waited += frameTime;
    }
    // The fill and the rest can each be off by a frame, hence the double tolerance.
    EXPECT_NEAR(waited, filled + SplashController::kRestSeconds, 2.0f * frameTime);
  }
}

TEST_F(SplashControllerTest, WithoutABarAnEarlyReleaseStillLoadsTheScene) {
  SplashController& splash = MakeSplash(false);
  splash.StartTheLoading = true;
  // The loader starts with the first frame and sees the flag at once: its first step is 0.25
  // plus 5 % of the rest.
  RunFrames(2);
  EXPECT_NEAR(splash.perc(), 0.25f + 0.75f * 0.05f, 1e-6f);
  // 85 frames of filling and 120 of rest, with five to spare.
  RunFrames(85 + 125);
  EXPECT_TRUE(GameSceneIn());
}

TEST_F(SplashControllerTest, TheConsentManagerReleasesTheLoaderOnceItsStartUpIsDone) {
  SplashController& splash = MakeSplash(false);
  {
    // The hold ends with this block, so the consent service is in place before the manager is
    // activated.
    engine::Runtime::ActivationHold hold(runtime());
    auto& consent =
        runtime().CreateObject("GdprConsentManager").AddComponent<game::GdprConsentManager>();
    consent.consentSdk = std::make_unique<NotRequiredConsentSdk>();
  }
  RunFrames(2);
  // Read before the game scene comes in: the splash goes with its scene.
  EXPECT_TRUE(splash.StartTheLoading);
  RunFrames(85 + 125);
  EXPECT_TRUE(GameSceneIn());
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Start sets two routines going side by side: one animates the caption, the other loads the scene.
 * The load begins at once, but its activation stays barred until Released() turns true and the
 * eased progress has reached 99%. perc_ follows elapsed time, not the real state of the load.
 */
#include "game/flow/splash/splash_controller.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/data/number_format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/log/logger.h"
#include "game/services/consent/gdpr_consent_manager.h"

namespace loftwing::game {

void SplashController::Start() {
  StartRoutine(PlayTextLoadingAnimation());
  StartRoutine(LoadMyLevel(levelName));
}

bool SplashController::Released() {
  // Once true, the flag stays true and the consent manager is no longer asked.
  if (!StartTheLoading && GdprConsentManager::Exists())
    StartTheLoading = GdprConsentManager::Instance()->startupFinished();
  return StartTheLoading;
}

engine::Routine SplashController::PlayTextLoadingAnimation() {
  int dots = 0;
  while (true) {
    if (engine::Text* caption = textLoading.get())
      caption->text = std::string(kCaption) + std::string(static_cast<std::size_t>(dots), '.');
    co_await engine::WaitForSeconds(kCaptionStep);
    dots = (dots + 1) % 4;
  }
}

engine::Routine SplashController::LoadMyLevel(std::string sceneName) {
  loading_ = runtime().scenes().LoadSceneAsync(sceneName);
  loading_->allowSceneActivation = false;
  co_await engine::WaitUntil([this] { return Released(); });
  perc_ = kStartProgress;
  while (!loading_->isDone()) {
    const float paced = runtime().time().unscaledDeltaTime() * kPaceFramesPerSecond;
    // Scaling the exponent by time makes the pace independent of frame rate. From 0.25, one 60th
    // of a second gives 1 - 0.75 * 0.95 = 0.2875, and a frame twice as long gives 1 - 0.75 *
    // 0.9025, the same as two short ones.
    perc_ = 1.0f - (1.0f - perc_) * std::pow(1.0f - kGapClosedPerFrame, paced);
    Logger::Log(kTag, "<Loading Scene : " + sceneName + " : " +
                          engine::FormatFixed(static_cast<double>(perc_) * 100.0, 0) + ">");
    engine::Slider* bar = progressSlider.get();
    if (bar != nullptr && perc_ > bar->value())
      bar->SetValue(perc_);
    // The easing only approaches 1, so 99% counts as full.
    if (perc_ * 100.0f >= 99.0f) {
      if (bar != nullptr)
        bar->SetValue(1.0f);
      co_await engine::WaitForSeconds(kRestSeconds);
      // The switch to the scene unloads this one with the splash, so the completion is told now.
      Logger::Log(kTag, "<Loading Complete : " + sceneName + " : 100>");
      loading_->allowSceneActivation = true;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace loftwing::game

/*
 * Shows the loading overlay at once and hides it after a delay, both on CUT_SCENE_SET, whose
 * paramBool tells which. The single handle pending_ holds a hide that is still waiting, and every
 * request cancels it before anything else is decided.
 */
#include "game/flow/cut_scene_controller.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void CutSceneController::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GameEvents::CUT_SCENE_SET,
                                    &CutSceneController::OnCutSceneSet);
}

void CutSceneController::OnCutSceneSet(const EventParam& param) {
  // A newer request replaces one still waiting, so a hide due from the last level cannot take the
  // overlay away from the next one's loading.
  if (pending_.valid())
    StopRoutine(pending_);
  pending_ = {};
  engine::GameObject* overlay = cutSceneCanvas.get();
  const bool shown = overlay != nullptr && overlay->activeSelf();
  // This test comes after the cancel: a show request that arrives while the overlay is up has
  // already stopped the waiting hide, so returning here keeps it up.
  if (shown == param.paramBool)
    return;
  if (!param.paramBool) {
    pending_ = StartRoutine(ApplyAfter(kHideDelay, false));
    return;
  }
  if (engine::Text* caption = textLoading.get()) {
    if (param.paramStr == kChallengeCaption) {
      caption->text = "Challenge " + std::to_string(param.paramInt) + "\n LOADING";
    } else {
      const LevelManager* levels = LevelManager::Instance();
      // totalLevelIndex counts from 0, so index 4 reads "Level 5".
      const int level = levels != nullptr ? levels->totalLevelIndex + 1 : 1;
      caption->text = "Level " + std::to_string(level) + "\n LOADING";
    }
  }
  Apply(true);
}

engine::Routine CutSceneController::ApplyAfter(float seconds, bool show) {
  // Real time, so the hide still comes when game time is slowed or stopped.
  co_await engine::WaitForSecondsRealtime(seconds);
  pending_ = {};
  Apply(show);
}

void CutSceneController::Apply(bool show) {
  if (engine::Camera* camera = cutSceneCam.get())
    camera->setEnabled(show);
  if (engine::GameObject* overlay = cutSceneCanvas.get())
    overlay->SetActive(show);
}

}  // namespace loftwing::game

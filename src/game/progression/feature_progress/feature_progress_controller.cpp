/*
 * Moves the feature gauge from the percent the feature manager last kept to the one for the level
 * about to be played. The level count comes from the level manager or straight from a caller, the
 * feature manager turns it into a percent, and the view is given just the two ends of the run. The
 * new percent is written back, so the next refresh starts where this one ended.
 */
#include "game/progression/feature_progress/feature_progress_controller.h"

#include "engine/core/game_object.h"
#include "game/flow/level_manager.h"
#include "game/framework/log/logger.h"
#include "game/progression/feature_progress/feature_progress_manager.h"

namespace loftwing::game {

void FeatureProgressController::OnEnable() {
  Refresh();
}

void FeatureProgressController::OnDisable() {
  if (FeatureProgressView* gauge = progressUI.get())
    gauge->KillTheAnimation();
}

void FeatureProgressController::Refresh() {
  if (!LevelManager::Exists()) {
    Logger::LogWarning(kTag, "No level manager to measure the feature progress by");
    return;
  }
  Refresh(LevelManager::Instance()->totalLevelIndex);
}

void FeatureProgressController::Refresh(int completedLevels) {
  FeatureProgressView* gauge = progressUI.get();
  if (gauge == nullptr)
    return;
  FeatureProgressManager* manager =
      FeatureProgressManager::Exists() ? FeatureProgressManager::Instance() : nullptr;
  FeatureProgressModel* active = manager != nullptr ? manager->GetCurrActiveProgress() : nullptr;
  if (active == nullptr) {
    gauge->gameObject().SetActive(false);
    return;
  }
  gauge->SetFeatureProgress(manager->GetCurrActiveIndex(), *active);
  gauge->gameObject().SetActive(true);
  // Read before completion, which sets the kept percent back to 0.
  const int previous = manager->GetCurrProgressVal();
  if (manager->CheckFeatureProgressCompleted(completedLevels)) {
    manager->CompleteTheFeatureProgress();
    gauge->PlayProgressAnimation(previous, 100, true);
    return;
  }
  // The level after the completed ones sets the target: with range 3..7 and 4 completed, level 5
  // gives 40.
  const int end = manager->CalculateTheProgress(completedLevels + 1);
  manager->SetCurrProgressVal(end);
  gauge->PlayProgressAnimation(previous, end, false);
}

}  // namespace loftwing::game

/*
 * Asks before leaving a level and, on a press, hides the popup and sends the player home. Awake
 * wires the button once, so returnToHomeBtn must be set before it runs; leaving_ then blocks
 * repeated presses until the next showing clears it.
 */
#include "game/ui/level_end/level_quit_popup.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/framework/ui_animation/ui_animation_manager.h"

namespace loftwing::game {

void LevelQuitPopup::Awake() {
  if (engine::Button* button = returnToHomeBtn.get()) {
    button->onClick.AddListener([this] {
      if (!leaving_)
        StartRoutine(ReturnToHomeClicked());
    });
  }
}

void LevelQuitPopup::OnShowing(const PopupData& /*inData*/) {
  leaving_ = false;
  StartRoutine(LogLayoutWhenShown(*this, {{"returnToHomeBtn", returnToHomeBtn}}));
}

engine::Routine LevelQuitPopup::ReturnToHomeClicked() {
  leaving_ = true;
  // The press animation is optional and is not waited for, so it runs while the popup hides.
  if (engine::Button* button = returnToHomeBtn.get();
      button != nullptr && UIAnimationManager::Exists())
    UIAnimationManager::Instance()->AnimationScale(button->transform(), kPressScale, kPressSeconds,
                                                   engine::Ease::Linear);
  Hide(true);
  co_await engine::WaitForSeconds(animDuration - 0.1f);
  if (!levelManager_)
    levelManager_ = LevelManager::Instance();
  const LevelManager* levels = levelManager_.get();
  // The level type falls back to Normal when no level manager is found.
  if (GameManager* game = GameManager::Instance())
    game->ReturnToHome(false, levels != nullptr ? levels->currLevelType : LevelType::Normal);
}

}  // namespace loftwing::game

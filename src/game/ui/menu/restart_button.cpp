#include "game/ui/menu/restart_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "game/flow/level_manager.h"
#include "game/framework/ui_animation/ui_animation_manager.h"

namespace loftwing::game {

void RestartButton::Awake() {
  if (engine::Button* button = btnRestart.get())
    click_ = button->onClick.Connect([this] { StartRoutine(Restart()); });
}

engine::Routine RestartButton::Restart() {
  engine::Button* button = btnRestart.get();
  if (button != nullptr && UIAnimationManager::Exists() && !button->transform().children().empty())
    UIAnimationManager::Instance()->AnimationScale(
        *button->transform().children().front(), kPressScale, kPressSeconds, engine::Ease::Linear);
  co_await engine::WaitForSeconds(kPressSeconds);
  if (LevelManager* levels = LevelManager::Instance())
    levels->LevelTryAgainClicked();
}

}  // namespace loftwing::game

/*
 * Runs each press as a routine: the button's face is squeezed, the routine waits the same 0.2
 * seconds, then the level manager, if there is one, is told to try again.
 */
#include "game/ui/menu/restart_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/flow/level_manager.h"
#include "game/ui/menu/press_animation.h"

namespace loftwing::game {

void RestartButton::Awake() {
  if (engine::Button* button = btnRestart.get())
    click_ = button->onClick.Connect([this] { StartRoutine(Restart()); });
}

engine::Routine RestartButton::Restart() {
  ScaleFirstChild(btnRestart.get(), kPressScale, kPressSeconds);
  co_await engine::WaitForSeconds(kPressSeconds);
  if (LevelManager* levels = LevelManager::Instance())
    levels->LevelTryAgainClicked();
}

}  // namespace loftwing::game

/*
 * Labels the play button and turns an accepted press into a short press animation followed by the
 * level start. Enabling the component reopens the guard that Clicked asks first.
 */
#include "game/ui/menu/btn_play.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/level_manager.h"
#include "game/ui/menu/press_animation.h"

namespace loftwing::game {

void BtnPlay::Awake() {
  if (engine::Button* button = levelBtn.get())
    click_ = button->onClick.Connect([this] { Clicked(); });
}

void BtnPlay::OnEnable() {
  guard_.Open();
}

void BtnPlay::SetLevelIndex(int index) {
  levelIndex = index;
  // The index counts from zero: 11 reads "LEVEL 12".
  if (engine::Text* label = textInfo.get())
    label->text = "LEVEL " + std::to_string(index + 1);
}

void BtnPlay::Clicked() {
  if (!guard_.Accept())
    return;
  StartRoutine(PlayAfterPress());
}

engine::Routine BtnPlay::PlayAfterPress() {
  ScaleFirstChild(levelBtn.get(), kPressScale, kPressSeconds);
  // Waits as long as the animation was given, so the level starts only after it.
  co_await engine::WaitForSecondsRealtime(kPressSeconds);
  if (LevelManager* levels = LevelManager::Instance())
    levels->LevelPlayClicked();
}

}  // namespace loftwing::game

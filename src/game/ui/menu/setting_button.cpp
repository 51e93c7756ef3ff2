/*
 * Turns a settings entry into a switch for one setting, picked by `role`. On waking it reads the
 * sound manager's value into `isOn` and connects the press; a press then flips `isOn`, writes it
 * back and redraws the off mark. The home role shares this path but ends in a popup instead.
 */
#include "game/ui/menu/setting_button.h"

#include <string>

#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "game/flow/system_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/ui_animation/ui_animation_manager.h"

namespace loftwing::game {

void SettingButton::Awake() {
  const bool withMenu = SystemManager::Exists() && SystemManager::Instance()->MenuSystemActive;
  if (role == SettingRole::returnToHome && !withMenu) {
    // This path returns before the click is connected, so a hidden home entry has no press
    // handler.
    gameObject().SetActive(false);
    return;
  }
  // With no sound manager the three sound and vibration switches start as off; the home entry does
  // not depend on it.
  const SoundManager* sound = SoundManager::Exists() ? SoundManager::Instance() : nullptr;
  switch (role) {
    case SettingRole::vibration:
      isOn = sound != nullptr && sound->IsVibrationOn();
      break;
    case SettingRole::soundFX:
      isOn = sound != nullptr && sound->IsSoundEffectsOn();
      break;
    case SettingRole::musicFX:
      isOn = sound != nullptr && sound->IsMusicOn();
      break;
    case SettingRole::returnToHome:
      isOn = true;
      break;
  }
  ShowState();
  if (engine::Button* button = btn.get())
    click_ = button->onClick.Connect([this] { Pressed(); });
}

void SettingButton::ShowState() {
  if (engine::GameObject* off = offImg.get())
    off->SetActive(!isOn);
}

void SettingButton::Pressed() {
  if (engine::Button* button = btn.get(); button != nullptr && UIAnimationManager::Exists())
    UIAnimationManager::Instance()->AnimationScale(button->transform(), kPressScale, kPressSeconds,
                                                   engine::Ease::Linear);
  isOn = !isOn;
  SoundManager* sound = SoundManager::Exists() ? SoundManager::Instance() : nullptr;
  switch (role) {
    case SettingRole::vibration:
      if (sound != nullptr)
        sound->SetVibrationOnOff(isOn);
      // Set outside the null check, so haptics follow the switch even when there is no sound
      // manager.
      engine::Haptics::Of(runtime()).SetEnabled(isOn);
      break;
    case SettingRole::soundFX:
      if (sound != nullptr)
        sound->SetSoundTypeOnOff(SoundType::SoundEffect, isOn);
      break;
    case SettingRole::musicFX:
      if (sound != nullptr)
        sound->SetSoundTypeOnOff(SoundType::Music, isOn);
      break;
    case SettingRole::returnToHome:
      if (PopupManager* popups = PopupManager::Instance())
        popups->Show(std::string(Name(PopupId::level_quit)));
      // Leaves before ShowState: `isOn` was flipped above for this role too, and the home entry
      // must not show its off mark for it.
      return;
  }
  ShowState();
}

}  // namespace loftwing::game

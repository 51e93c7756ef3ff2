#pragma once
// One toggle of the level bar's slide-out settings: vibration, sound effects, music, or the way
// home (which opens the level-quit popup and is shown only in a game with a home menu). The
// sound switches read and write the sound manager; `offImg` shows while a switch is off.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

enum class SettingRole { vibration, soundFX, musicFX, returnToHome };

class SettingButton : public engine::Component {
 public:
  static constexpr float kPressScale = 0.8f;
  static constexpr float kPressSeconds = 0.1f;

  void Awake() override;
  void Pressed();

  // Set on the scene object.
  SettingRole role = SettingRole::returnToHome;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> offImg;

  bool isOn = true;

 private:
  void ShowState();

  engine::UiConnection click_;
};

}  // namespace loftwing::game

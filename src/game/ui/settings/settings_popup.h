#pragma once
// The settings popup ("settings"): the sound switches kept by the sound manager, the player's
// The settings popup ("settings"): the sound switches kept by the sound manager, the player's
// control sensitivity, pitch inversion, larger text, render quality and language kept in the
// preference store, the way to the statistics popup, and the privacy options of the consent form.
// Each show reads the stored values again, and once shown it logs the layout line of every control.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/framework/popups/popup.h"
#include "game/framework/settings/player_settings.h"
#include "game/ui/settings/sound_switches.h"

namespace loftwing::engine {
class Button;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class SettingsPopup : public Popup {
 public:
  // Set on the scene object.
  SoundSwitches switches;
  engine::Ref<ToggleSwitch> invertPitchSetting;
  engine::Ref<ToggleSwitch> largerTextSetting;
  engine::Ref<engine::Button> languageSetting;
  engine::Ref<engine::Button> sensitivityDown;
  engine::Ref<engine::Button> sensitivityUp;
  engine::Ref<engine::Text> sensitivityTxt;
  // Shows the current render quality; a tap moves to the next one.
  engine::Ref<engine::Button> renderQualitySetting;
  engine::Ref<engine::Button> buttonStatistics;
  engine::Ref<engine::Button> buttonPrivacy;
  engine::Ref<engine::Button> buttonClose;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void Wire();
  void Refresh();
  void StepSensitivity(int direction);
  void ShowSensitivity();
  void ShowRenderQuality();
  // Stores the player's record and applies what reads it here (the text size, the render quality).
  void ApplyPlayer();
  engine::Routine LogLayoutWhenShown();

  PlayerSettings player_;
  bool setted_ = false;
};

}  // namespace loftwing::game

#pragma once
// The sound-effect, music and vibration switches of a settings view, bound to the sound manager:
// it keeps the switches (and saves them), and both settings views show what it holds. Beside them,
// the best flight's ghost switch, kept in the preference store.

#include "engine/core/ref.h"
#include "game/ui/widgets/toggle_switch.h"

namespace loftwing::game {

struct SoundSwitches {
  engine::Ref<ToggleSwitch> soundFxSetting;
  engine::Ref<ToggleSwitch> musicFxSetting;
  engine::Ref<ToggleSwitch> vibrationSetting;
  engine::Ref<ToggleSwitch> ghostSetting;

  // Each change goes to the sound manager (the ghost's to the preference store); once per view.
  void Wire() const;
  // Shows the stored switches; a switch already showing its value raises nothing.
  void Refresh() const;
};

}  // namespace loftwing::game

/*
 * Binds the four switches of a settings view to where their values are kept. Wire adds listeners
 * that pass a change on, and Refresh sets the switches from the stored values; an unset switch is
 * skipped in both.
 */
#include "game/ui/settings/sound_switches.h"

#include "engine/core/runtime.h"
#include "game/framework/settings/player_settings.h"
#include "game/framework/sound/sound_manager.h"
#include "game/ui/widgets/toggle_switch.h"

namespace loftwing::game {
namespace {

template <class Change>
void WireTo(const engine::Ref<ToggleSwitch>& control, Change change) {
  if (ToggleSwitch* toggle = control.get()) {
    toggle->valueChanged.AddListener([change](bool isOn) {
      // The manager is looked up at each change, not captured, so a switch may be wired before the
      // manager exists; without one the change goes nowhere.
      if (SoundManager* sounds = SoundManager::Instance())
        change(*sounds, isOn);
    });
  }
}

void Show(const engine::Ref<ToggleSwitch>& control, bool value) {
  if (ToggleSwitch* toggle = control.get())
    toggle->SetToggle(value);
}

}  // namespace

void SoundSwitches::Wire() const {
  WireTo(soundFxSetting, [](SoundManager& sounds, bool isOn) {
    sounds.SetSoundTypeOnOff(SoundType::SoundEffect, isOn);
  });
  WireTo(musicFxSetting,
         [](SoundManager& sounds, bool isOn) { sounds.SetSoundTypeOnOff(SoundType::Music, isOn); });
  WireTo(vibrationSetting, [](SoundManager& sounds, bool isOn) { sounds.SetVibrationOnOff(isOn); });
  if (ToggleSwitch* ghost = ghostSetting.get()) {
    ghost->valueChanged.AddListener(
        [ghost](bool isOn) { PlayerSettings::ShowGhost(ghost->runtime().preferences(), isOn); });
  }
}

void SoundSwitches::Refresh() const {
  // Comes before the manager check because the ghost's value lives in the preferences and shows
  // even without a manager.
  if (ToggleSwitch* ghost = ghostSetting.get())
    ghost->SetToggle(PlayerSettings::GhostShown(ghost->runtime().preferences()));
  const SoundManager* sounds = SoundManager::Instance();
  if (sounds == nullptr)
    return;
  Show(soundFxSetting, sounds->IsSoundEffectsOn());
  Show(musicFxSetting, sounds->IsMusicOn());
  Show(vibrationSetting, sounds->IsVibrationOn());
}

}  // namespace loftwing::game

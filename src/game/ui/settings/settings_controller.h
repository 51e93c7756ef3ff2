#pragma once
// The settings laid out in a scene rather than in the popup: the same sound switches, wired at the
// first activation and showing the sound manager's values each time they come into view, so the
// two views never disagree.

#include "engine/core/component.h"
#include "game/ui/settings/sound_switches.h"

namespace loftwing::game {

class SettingsController : public engine::Component {
 public:
  SoundSwitches switches;  // set on the scene object

  void Awake() override { switches.Wire(); }
  void OnEnable() override { switches.Refresh(); }
};

}  // namespace loftwing::game

#pragma once
// Plays a catalog sound when its object's button is clicked, if a sound manager exists.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace loftwing::game {

class ButtonSound : public engine::Component {
 public:
  void Awake() override;

  // Set on the scene object.
  std::string soundId;

 private:
  engine::UiConnection click_;
};

}  // namespace loftwing::game

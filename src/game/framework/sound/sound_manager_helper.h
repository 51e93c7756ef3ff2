#pragma once
// Lets editor-wired events (a button's click, an animation's event) play catalog sounds: one by
// name, or one drawn at random from a configured list.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace loftwing::game {

class SoundManagerHelper : public engine::Component {
 public:
  void Play(const std::string& soundName);
  // Every entry of randomList can be drawn; an empty list plays nothing.
  void PlayRandom();

  // Set on the scene object.
  std::vector<std::string> randomList;
};

}  // namespace loftwing::game

#pragma once
// Plays configured catalog sounds at points of its object's life: start, destruction, enabling and
// disabling. An empty id plays nothing.

#include <string>

#include "engine/core/component.h"

namespace loftwing::game {

class SoundEffector : public engine::Component {
 public:
  void Start() override { PlayIfSet(onStart); }
  void OnDestroy() override { PlayIfSet(onDestroy); }
  void OnEnable() override { PlayIfSet(onEnable); }
  void OnDisable() override { PlayIfSet(onDisable); }

  // Set on the scene object.
  std::string onStart;
  std::string onDestroy;
  std::string onEnable;
  std::string onDisable;

 private:
  static void PlayIfSet(const std::string& id);
};

}  // namespace loftwing::game

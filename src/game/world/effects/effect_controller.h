#pragma once
// Plays trails from one place to wherever they are sent, using a few copies of one effect in
// turn: the next copy is stopped, put back at the start and flown to its end.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/world/effects/base_effect.h"

namespace loftwing::game {

class EffectController : public engine::Component {
 public:
  // Set with the scene: where the trails start, and the template copied `effectCount` times.
  engine::Ref<engine::GameObject> moveCountContainer;
  std::string effect;
  int effectCount = 1;

  void Start() override;
  void PlayTrailEffect(const glm::vec3& endPos, float duration);

  const std::vector<engine::Ref<BaseEffect>>& effects() const { return effects_; }
  int effectIndex() const { return effectIndex_; }

 private:
  glm::vec3 StartPosition() const;

  std::vector<engine::Ref<BaseEffect>> effects_;
  int effectIndex_ = 0;
};

}  // namespace loftwing::game

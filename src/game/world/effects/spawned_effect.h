#pragma once
// Effects copied for one use (an impact, an explosion) go away when they end: SpawnEffect builds
// the copy and marks it with a SpawnedEffect, which destroys the copy once none of its particle
// systems is playing any more. What is meant to stay (paint splats) is not spawned this way.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/fwd.h"

namespace loftwing::game {

class SpawnedEffect : public engine::Component {
 public:
  void Update() override;
};

// A copy of the template at `position` and `rotation` (under `parent` when given), its particle
// systems playing, destroyed when they are done; null, with the template registry's error, for an
// unknown template.
engine::GameObject* SpawnEffect(engine::Runtime& runtime, const std::string& effectTemplate,
                                const glm::vec3& position,
                                const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                engine::Transform* parent = nullptr);

}  // namespace loftwing::game

#pragma once
// A plain follow camera: each physics step it eases towards the target plus an offset, each axis
// at its own rate, and looks at the target.

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class SimpleCameraFollow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> targetObject;
  float smoothX = 0.2f;
  float smoothY = 0.1f;
  float smoothZ = 0.05f;
  glm::vec3 cameraOffset{0.0f, 5.0f, -10.0f};

  void FixedUpdate() override;
};

}  // namespace loftwing::game

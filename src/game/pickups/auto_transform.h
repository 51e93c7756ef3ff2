#pragma once
// Moves, turns and scales its object by nine curves of the time since it started: position
// offsets in metres, rotation offsets in quarter turns (1 is 90 degrees) and scale factors, each
// applied to the local values it had when it started.

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/tween/animation_curve.h"

namespace loftwing::game {

class AutoTransform : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Set with the scene. A curve without keys reads 0 (for scale: the object vanishes), so scale
  // curves are set whenever the object should show.
  engine::AnimationCurve xPosition, yPosition, zPosition;
  engine::AnimationCurve xRotation, yRotation, zRotation;
  engine::AnimationCurve xScale, yScale, zScale;

  double enabledTimeFrame = 0.0;
  glm::vec3 startPos{0.0f};
  glm::vec3 startRot{0.0f};
  glm::vec3 startScale{1.0f};
};

}  // namespace loftwing::game

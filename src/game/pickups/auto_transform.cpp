/*
 * Plays a pose animation from curves. Start records the time and the object's local pose, and
 * Update rebuilds the whole pose from that record each frame, so nothing accumulates and other
 * changes to the local pose are overwritten.
 */
#include "game/pickups/auto_transform.h"

#include "engine/core/runtime.h"

namespace loftwing::game {

void AutoTransform::Start() {
  enabledTimeFrame = runtime().time().time();
  startPos = transform().localPosition();
  startRot = transform().localEulerAngles();
  startScale = transform().localScale();
}

void AutoTransform::Update() {
  const auto t = static_cast<float>(runtime().time().time() - enabledTimeFrame);
  transform().SetLocalPosition(
      startPos + glm::vec3(xPosition.Evaluate(t), yPosition.Evaluate(t), zPosition.Evaluate(t)));
  // Quarter turns to degrees: 0.5 on yRotation adds 45 to the starting y angle.
  transform().SetLocalEulerAngles(startRot + 90.0f * glm::vec3(xRotation.Evaluate(t),
                                                               yRotation.Evaluate(t),
                                                               zRotation.Evaluate(t)));
  transform().SetLocalScale(startScale *
                            glm::vec3(xScale.Evaluate(t), yScale.Evaluate(t), zScale.Evaluate(t)));
}

}  // namespace loftwing::game

/*
 * Moves the camera by a share of its remaining distance in each physics step, and leaves it in
 * place when there is no target.
 */
#include "game/flight/camera/simple_camera_follow.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace loftwing::game {

void SimpleCameraFollow::FixedUpdate() {
  const engine::GameObject* target = targetObject.get();
  if (target == nullptr)
    return;
  const float step = runtime().time().fixedDeltaTime();
  const glm::vec3 aim = target->transform().position();
  const glm::vec3 wanted = aim + cameraOffset;
  const glm::vec3 rates(smoothX, smoothY, smoothZ);
  glm::vec3 position = transform().position();
  for (int axis = 0; axis < 3; ++axis) {
    // At rate 0.2 and a step of 0.02 seconds, an axis closes 0.004 of its gap. The clamp keeps a
    // large rate from overshooting.
    position[axis] += (wanted[axis] - position[axis]) * std::clamp(rates[axis] * step, 0.0f, 1.0f);
  }
  transform().SetPosition(position);
  // Comes after the move, because the view direction depends on the new position.
  transform().LookAt(aim);
}

}  // namespace loftwing::game

/*
 * Computes where a virtual camera wants to be, by moving its own transform towards the follow
 * target and turning it towards the look-at target. UpdateState does the work and stores the
 * result in state_; without targets it reports the transform's own pose. Enabling joins the
 * CameraRegistry and stamps the activation order.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {
namespace {

glm::quat LookRotation(const glm::vec3& direction) {
  const float length = glm::length(direction);
  // Target and camera nearly coincide, so there is no direction to normalise; the identity looks
  // along +z.
  if (length < 1e-5f)
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 forward = direction / length;
  glm::vec3 up(0.0f, 1.0f, 0.0f);
  // Looking almost straight up or down, the cross product with world up would nearly vanish. With
  // z as up, a straight look down still gets +x as its right.
  if (std::abs(glm::dot(forward, up)) > 0.999f)
    up = glm::vec3(0.0f, 0.0f, 1.0f);
  // Left-handed basis: right = up x forward.
  const glm::vec3 right = glm::normalize(glm::cross(up, forward));
  const glm::vec3 trueUp = glm::cross(forward, right);
  return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

}  // namespace

void VirtualCamera::SetFollow(Transform* target) {
  follow_ = target != nullptr ? Ref<GameObject>(&target->gameObject()) : Ref<GameObject>();
}

void VirtualCamera::SetLookAt(Transform* target) {
  lookAt_ = target != nullptr ? Ref<GameObject>(&target->gameObject()) : Ref<GameObject>();
}

Transform* VirtualCamera::follow() const {
  GameObject* object = follow_.get();
  // The target is held by its object, and an empty ref becomes nullptr, which UpdateState treats
  // as no target.
  return object != nullptr ? &object->transform() : nullptr;
}

Transform* VirtualCamera::lookAt() const {
  GameObject* object = lookAt_.get();
  return object != nullptr ? &object->transform() : nullptr;
}

void VirtualCamera::OnEnable() {
  // Cameras enabled in the same frame get equal values, so the order of activation alone cannot
  // separate them.
  activationOrder_ = runtime().time().frameCount();
  CameraRegistry::Of(runtime()).virtualCameras().Join(*this);
}

void VirtualCamera::OnDisable() {
  if (auto* registry = runtime().GetSystem<CameraRegistry>())
    registry->virtualCameras().Leave(*this);
}

const CameraState& VirtualCamera::UpdateState(float deltaTime) {
  Transform& self = transform();
  // A negative deltaTime asks for a jump to the target, and the first update jumps too, as there
  // is no earlier pose to damp from.
  const bool snap = deltaTime < 0.0f || !placed_;
  placed_ = true;
  if (const Transform* target = follow()) {
    glm::vec3 offset = followOffset;
    // Targets are followed as they are drawn: a body moved by physics steps is drawn between two
    // steps, and a camera on its stepped pose would judder against it.
    if (bindingMode == BindingMode::LockToTargetWithWorldUp) {
      const glm::vec3 forward = target->renderedForward();
      // Only the heading is kept; pitch and roll are dropped. A target facing +x gives 90 degrees,
      // turning an offset of (0, 2, -5) into (-5, 2, 0).
      const float yaw = std::atan2(forward.x, forward.z);
      offset = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)) * offset;
    }
    const glm::vec3 wanted = target->renderedPosition() + offset;
    glm::vec3 position = self.position();
    if (snap) {
      position = wanted;
    } else {
      for (int axis = 0; axis < 3; ++axis) {
        // Damping runs along world axes, even when the offset turns with the target.
        position[axis] +=
            (wanted[axis] - position[axis]) * DampFactor(followDamping[axis], deltaTime);
      }
    }
    // Has to come before the look-at step, which measures its direction from the new position.
    self.SetPosition(position);
  }
  if (const Transform* target = lookAt()) {
    const glm::quat wanted =
        LookRotation(target->renderedPosition() + lookAtOffset - self.position());
    const float t = snap ? 1.0f : DampFactor(lookAtDamping, deltaTime);
    self.SetRotation(glm::slerp(self.rotation(), wanted, t));
  }
  state_.position = self.position();
  state_.rotation = self.rotation();
  state_.lens = lens;
  return state_;
}

}  // namespace loftwing::engine

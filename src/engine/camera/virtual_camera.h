#pragma once
// A virtual camera: a view that wants to drive the real camera. It moves its own object to follow a
// target at an offset and turns it to look at a target, each with damping, and carries its lens.
// The camera brain on the real camera shows the live virtual camera of highest priority.

#include <cstdint>

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {

class VirtualCamera : public Component {
 public:
  enum class BindingMode {
    WorldSpace,               // the follow offset is in world axes
    LockToTargetWithWorldUp,  // the offset turns with the target's heading (yaw only)
  };

  int priority = 10;
  LensSettings lens;
  BindingMode bindingMode = BindingMode::WorldSpace;
  glm::vec3 followOffset{0.0f, 5.0f, -10.0f};
  // Seconds to close most of the gap, per world axis; 0 for none.
  glm::vec3 followDamping{1.0f, 1.0f, 1.0f};
  // Added to the look-at target's position, in world axes.
  glm::vec3 lookAtOffset{0.0f};
  float lookAtDamping = 0.5f;

  // Targets are objects' transforms, followed where they are drawn this frame (see
  // Transform::renderedPosition); a destroyed target reads as none.
  void SetFollow(Transform* target);
  void SetLookAt(Transform* target);
  Transform* follow() const;
  Transform* lookAt() const;

  // Live: its object is active and it is enabled. Only live cameras can win.
  bool isLive() const { return isActiveAndEnabled(); }
  // The frame the camera last went live: of equal priorities the latest wins (then scene order).
  std::uint64_t activationOrder() const { return activationOrder_; }

  // Moves toward the targets by `deltaTime` of damping (a negative time snaps to them) and returns
  // the state it asks for.
  const CameraState& UpdateState(float deltaTime);
  const CameraState& state() const { return state_; }
  // Puts the camera on its targets at once, as at its first frame.
  void SnapToTargets() { UpdateState(-1.0f); }

  // Live virtual cameras are listed in the runtime's CameraRegistry, where the brain finds them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<GameObject> follow_;
  Ref<GameObject> lookAt_;
  CameraState state_;
  std::uint64_t activationOrder_ = 0;
  bool placed_ = false;
};

}  // namespace loftwing::engine

#pragma once
// Keeps the camera's virtual-camera driver switched off until the glider is launched (the camera
// holds its placed start view until then), and eases one virtual camera's field of view between a
// default and an action value.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class CameraBrain;
class VirtualCamera;
}  // namespace loftwing::engine

namespace loftwing::game {

class VirtualCameraController : public engine::Component {
 public:
  engine::Ref<engine::CameraBrain> brain;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  float cameraDefaultFov = 40.0f;
  float cameraActionFov = 70.0f;
  float fovSmoothSpeed = 4.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  float targetFOV() const { return targetFOV_; }
  float currentFOV() const { return currentFOV_; }

 private:
  void OnGliderLaunched(const EventParam& param);
  void OnDynamicFovToggle(const EventParam& param);

  EventSubscriptions subscriptions_;
  float targetFOV_ = 40.0f;
  float currentFOV_ = 40.0f;
};

}  // namespace loftwing::game

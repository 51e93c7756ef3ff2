/*
 * Holds the camera brain off from Awake until the launch event, and eases a virtual camera's field
 * of view. The toggle event changes only targetFOV_; Update moves currentFOV_ towards it and
 * writes the result to the lens. Both references may be empty, in which case that part is skipped.
 */
#include "game/flight/camera/virtual_camera_controller.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/runtime.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void VirtualCameraController::Awake() {
  if (engine::CameraBrain* driver = brain.get())
    driver->setEnabled(false);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED,
                                    &VirtualCameraController::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::CAMERA_SYSTEM_EVENTS::DYNAMIC_FOV_TOGGLE,
                                    &VirtualCameraController::OnDynamicFovToggle);
}

void VirtualCameraController::Start() {
  // Target and current value start equal, so there is nothing to ease until a toggle changes the
  // target.
  targetFOV_ = cameraDefaultFov;
  currentFOV_ = cameraDefaultFov;
  if (engine::VirtualCamera* view = virtualCamera.get())
    view->lens.fieldOfView = cameraDefaultFov;
}

void VirtualCameraController::Update() {
  // At speed 4, a frame of 0.1 seconds gives a share of 0.4, taking 40 towards 70 as far as 52.
  // The clamp makes a long frame land on the target instead of passing it.
  const float share = std::clamp(runtime().time().deltaTime() * fovSmoothSpeed, 0.0f, 1.0f);
  currentFOV_ += (targetFOV_ - currentFOV_) * share;
  if (engine::VirtualCamera* view = virtualCamera.get())
    view->lens.fieldOfView = currentFOV_;
}

void VirtualCameraController::OnGliderLaunched(const EventParam&) {
  if (engine::CameraBrain* driver = brain.get())
    driver->setEnabled(true);
}

void VirtualCameraController::OnDynamicFovToggle(const EventParam& param) {
  targetFOV_ = param.paramBool ? cameraActionFov : cameraDefaultFov;
}

}  // namespace loftwing::game

/*
 * Widens the vertical field of view on narrow screens. Start records both lenses as set, and
 * Update works from those recorded values each time, so the widening does not build up from frame
 * to frame.
 */
#include "game/flight/camera/launch_view_fit.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"

namespace loftwing::game {

float FieldOfViewForAspect(float fieldOfView, float aspect, float designAspect) {
  if (aspect <= 0.0f || aspect >= designAspect)
    return fieldOfView;
  // The half height grows as the aspect shrinks: 52 degrees at 9:19.5 gives tan(26°) * 1.219 =
  // 0.594, so about 61.5 degrees.
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * designAspect / aspect;
  return glm::degrees(2.0f * std::atan(halfHeight));
}

void LaunchViewFit::Start() {
  if (const engine::Camera* shown = camera.get())
    cameraFov_ = shown->fieldOfView;
  if (const engine::VirtualCamera* view = startView.get())
    startViewFov_ = view->lens.fieldOfView;
}

void LaunchViewFit::Update() {
  engine::Camera* shown = camera.get();
  if (shown == nullptr)
    return;
  const float aspect = shown->aspect();
  if (engine::VirtualCamera* view = startView.get())
    view->lens.fieldOfView = FieldOfViewForAspect(startViewFov_, aspect);
  const engine::CameraBrain* driver = brain.get();
  if (driver == nullptr || !driver->enabled())
    shown->fieldOfView = FieldOfViewForAspect(cameraFov_, aspect);
}

}  // namespace loftwing::game

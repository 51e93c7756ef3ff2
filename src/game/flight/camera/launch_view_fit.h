#pragma once
// Keeps the launch field's width in view on screens taller than the 9:16 its views were set for
// (a phone of 9:19.5 or 9:21): the camera's placed start view and the start virtual camera widen
// their vertical field of view so that the horizontal one stays, and the sling's posts stay on
// screen. Wider screens keep the views as set.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace loftwing::engine

namespace loftwing::game {

inline constexpr float kDesignAspect = 9.0f / 16.0f;

// The vertical field of view (degrees) that shows at `aspect` (width / height) the horizontal
// field `fieldOfView` shows at `designAspect`; `fieldOfView` itself at that aspect or wider.
float FieldOfViewForAspect(float fieldOfView, float aspect, float designAspect = kDesignAspect);

class LaunchViewFit : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  // While its driver is off the camera shows its placed view, which is fitted here.
  engine::Ref<engine::CameraBrain> brain;
  engine::Ref<engine::VirtualCamera> startView;

  void Start() override;
  // Before the driver's late update, so a blend starts from and ends on the fitted lenses.
  void Update() override;

 private:
  float cameraFov_ = 0.0f;
  float startViewFov_ = 0.0f;
};

}  // namespace loftwing::game

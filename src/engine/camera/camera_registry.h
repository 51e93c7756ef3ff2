#pragma once
// The runtime's live cameras and virtual cameras, which join as they are enabled and leave as they
// are disabled or destroyed, so that the main camera and the camera brain's candidates are found
// without a scan of the scenes. It is a frame system only to live as long as the runtime; it has
// no work of its own in the frame.

#include "engine/camera/scene_ordered_registry.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"

namespace loftwing::engine {

class Camera;
class VirtualCamera;

class CameraRegistry final : public FrameSystem {
 public:
  // The runtime's registry, added on first use.
  static CameraRegistry& Of(Runtime& runtime);
  SystemOrder order() const override { return SystemOrder::Registries; }

  SceneOrderedRegistry<Camera>& cameras() { return cameras_; }
  SceneOrderedRegistry<VirtualCamera>& virtualCameras() { return virtualCameras_; }

 private:
  SceneOrderedRegistry<Camera> cameras_;
  SceneOrderedRegistry<VirtualCamera> virtualCameras_;
};

}  // namespace loftwing::engine

/*
 * Finds the runtime's camera registry, or adds it on the first request.
 */
#include "engine/camera/camera_registry.h"

#include "engine/core/runtime.h"

namespace loftwing::engine {

CameraRegistry& CameraRegistry::Of(Runtime& runtime) {
  if (auto* registry = runtime.GetSystem<CameraRegistry>())
    return *registry;
  return runtime.AddSystem<CameraRegistry>();
}

}  // namespace loftwing::engine

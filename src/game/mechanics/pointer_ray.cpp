/*
 * Casts a ray for the pointer mechanics: PathCreator asks for the ground layer, ProjectileAim for
 * its target masks. A missing main camera ends the call before the physics world is used, so
 * callers see it as a miss.
 */
#include "game/mechanics/pointer_ray.h"

#include "engine/camera/camera.h"
#include "engine/physics/physics_world.h"

namespace loftwing::game {

std::optional<engine::RaycastHit> CastFromMainCamera(engine::Runtime& runtime,
                                                     glm::vec2 screenPoint,
                                                     std::uint32_t layerMask) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr)
    return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  return engine::PhysicsWorld::Of(runtime).Raycast(ray.origin, ray.direction, kPointerRayLength,
                                                   layerMask);
}

}  // namespace loftwing::game

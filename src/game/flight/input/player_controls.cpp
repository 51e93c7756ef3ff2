/*
 * Builds a world ray from the pointer through the input manager's main camera and returns what the
 * physics raycast hits. Nothing is cached, so each call uses the camera, runtime and pointer of
 * that moment.
 */
#include "game/flight/input/player_controls.h"

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "game/flight/input/input_manager.h"

namespace loftwing::game {

std::optional<engine::RaycastHit> PlayerControls::RaycastControl(std::uint32_t layerMask) const {
  const engine::Camera* camera = inputManager->MainCam();
  engine::Runtime* runtime = engine::Runtime::Current();
  // The ray needs the camera, and the physics world is looked up through the runtime.
  if (camera == nullptr || runtime == nullptr)
    return std::nullopt;
  const glm::vec2 pointer = inputManager->PointerPos();
  const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
  return engine::PhysicsWorld::Of(*runtime).Raycast(ray.origin, ray.direction,
                                                    engine::PhysicsWorld::kInfinity, layerMask);
}

}  // namespace loftwing::game

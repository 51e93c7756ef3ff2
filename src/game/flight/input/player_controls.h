#pragma once
// Casts rays from the touch point into the scene, through the input manager's camera.

#include <cstdint>
#include <optional>

#include "engine/physics/physics_query.h"

namespace loftwing::game {

class InputManager;

class PlayerControls {
 public:
  explicit PlayerControls(InputManager& manager) : inputManager(&manager) {}

  // The nearest collider on a layer of `layerMask` under the pointer; empty when nothing was hit
  // or there is no camera.
  std::optional<engine::RaycastHit> RaycastControl(std::uint32_t layerMask) const;

  InputManager* inputManager;
};

}  // namespace loftwing::game

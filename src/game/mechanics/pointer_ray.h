#pragma once
// The mechanics' ray: from the main camera through a point of the screen, 1000 m into the scene.

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/fwd.h"
#include "engine/physics/physics_query.h"

namespace loftwing::game {

inline constexpr float kPointerRayLength = 1000.0f;

// The nearest collider on a layer of `layerMask` under `screenPoint` (pixels, origin bottom-left);
// empty when nothing is hit or there is no main camera.
std::optional<engine::RaycastHit> CastFromMainCamera(engine::Runtime& runtime,
                                                     glm::vec2 screenPoint,
                                                     std::uint32_t layerMask);

}  // namespace loftwing::game

#pragma once
// Layer masks, and what ray casts and overlap tests report.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/physics/fwd.h"

namespace loftwing::engine {

// A layer mask has bit n set for layer n (GameObject::layer()).
constexpr std::uint32_t LayerBit(int layer) {
  return std::uint32_t{1} << layer;
}
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// Whether a query reports trigger colliders; UseGlobal follows PhysicsWorld::queriesHitTriggers().
enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;    // the body the collider belongs to, if any
  Ref<GameObject> gameObject;  // the collider's own object
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace loftwing::engine

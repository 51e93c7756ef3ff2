#pragma once
// Ray casts and overlap tests against the Bullet world, filtered by layer mask and trigger flag
// per collider (parts of compound bodies are told apart).

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics_query.h"

class btCollisionObject;
class btSphereShape;

namespace loftwing::engine {

class BodyTable;
class BulletWorld;

class PhysicsQueries {
 public:
  // Rays longer than this (an "infinite" ray among them) are cut to it.
  static constexpr float kMaxRayLength = 100000.0f;

  PhysicsQueries(const BodyTable& bodies, BulletWorld& bullet);
  ~PhysicsQueries();
  PhysicsQueries(const PhysicsQueries&) = delete;
  PhysicsQueries& operator=(const PhysicsQueries&) = delete;

  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, std::uint32_t layerMask,
                                    bool hitTriggers) const;
  int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 std::uint32_t layerMask, bool hitTriggers, std::vector<RaycastHit>& hits) const;
  int OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                    bool hitTriggers, std::vector<Ref<Collider>>& colliders) const;

 private:
  const BodyTable& bodies_;
  BulletWorld& bullet_;
  struct RayHit {
    float fraction;
    Collider* collider;
    glm::vec3 normal;
  };

  std::unique_ptr<btSphereShape> sphere_;
  std::unique_ptr<btCollisionObject> probe_;
  mutable std::vector<RayHit> rayHits_;
};

}  // namespace loftwing::engine

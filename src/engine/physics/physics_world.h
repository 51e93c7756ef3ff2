#pragma once
// The rigid-body world over Bullet, a frame system of the runtime. Each fixed step, after every
// component's FixedUpdate, it takes moved transforms into the bodies, applies the summed forces,
// forms waiting joints, steps Bullet once by the fixed step, damps, writes the poses back, breaks
// overloaded joints, and then calls the contact, trigger and joint-break callbacks found in that
// step. Bodies at rest and untouched cost next to nothing. Left-handed, y up, gravity
// (0, -9.81, 0) by default. Stay callbacks pause while both sides sleep; a collider destroyed
// while touching gets no exit.
//
//   PhysicsWorld& world = PhysicsWorld::Of(runtime);
//   if (auto hit = world.Raycast(origin, direction)) { ... hit->collider ... }

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/physics/body_handle.h"
#include "engine/physics/fwd.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_query.h"

class btTypedConstraint;

namespace loftwing::engine {

class BodyTable;
class BulletWorld;
class PairFilter;
struct PhysicsBody;
class BodyPlacement;
class BodySync;
class ContactTracker;
class JointSet;
class PhysicsQueries;
class TransformWatches;

class PhysicsWorld final : public FrameSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(const Time& time);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The runtime's world, added on first use.
  static PhysicsWorld& Of(Runtime& runtime);

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(const glm::vec3& gravity);

  // The layer collision matrix; all layers collide at first. Existing contacts end at the next
  // step.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // Queries see the bodies where the last step left them; a transform moved since counts from the
  // next step on.
  // The nearest collider on a layer of `layerMask` along the ray; an infinite distance is allowed.
  std::optional<RaycastHit> Raycast(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Every collider along the ray, nearest first, into `hits` (cleared first); returns the count.
  int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 std::uint32_t layerMask, QueryTriggerInteraction triggers,
                 std::vector<RaycastHit>& hits) const;
  // Every collider overlapping the sphere, in the order found, into `colliders` (cleared first).
  int OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                    QueryTriggerInteraction triggers, std::vector<Ref<Collider>>& colliders) const;

  SystemOrder order() const override { return SystemOrder::Physics; }
  void FixedStep(float fixedDeltaTime) override;

 private:
  friend class Rigidbody;
  friend class Collider;
  friend class Joint;

  void Register(Rigidbody& rigidbody);
  void Unregister(Rigidbody& rigidbody);
  void SettingsChanged(Rigidbody& rigidbody);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void ShapeChanged(Collider& collider);
  PhysicsBody* Find(BodyHandle handle) const;
  bool HitsTriggers(QueryTriggerInteraction triggers) const;
  void Forget(const Collider& collider);
  void Flag(BodyHandle body);
  void Register(Joint& joint);
  void Unregister(Joint& joint);
  void JointChanged(Joint& joint);
  btTypedConstraint* JointConstraint(const Joint& joint) const;

  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  LayerMatrix layers_;
  // Outlives every entry that watches a transform through it.
  std::unique_ptr<TransformWatches> watches_;
  std::unique_ptr<BodyTable> bodies_;
  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<BulletWorld> bullet_;
  std::unique_ptr<JointSet> joints_;
  std::unique_ptr<BodyPlacement> placement_;
  std::unique_ptr<BodySync> sync_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<PhysicsQueries> queries_;
  // Every registered collider, placed or not, so that the world can let go of them first.
  std::vector<Ref<Collider>> colliders_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace loftwing::engine

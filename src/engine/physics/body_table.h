#pragma once
// The world's table of Bullet collision objects. Each entry stands for one rigid body (with its
// part colliders, a compound when there are several) or for one collider of its own (static, or a
// trigger that rides along with a body). Components keep a generational handle into the table, and
// Bullet objects keep their slot index, so no side holds a pointer that could dangle.

#include <LinearMath/btTransform.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/body_handle.h"
#include "engine/physics/fwd.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace loftwing::engine {

enum class BodyKind : std::uint8_t { Rigid, Static, Trigger };

struct PhysicsBody {
  PhysicsBody();
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  btRigidBody* rigid() const;
  // Components unregister before they go, so while an entry exists its components are alive: the
  // per-step walks read them without a liveness lookup.
  Rigidbody* owner() const { return rigidbody.unchecked(); }
  Collider* part(std::size_t index) const { return colliders[index].unchecked(); }

  BodyKind kind = BodyKind::Static;
  BodyHandle handle;
  // Rigid: the owning component. Trigger: the body it rides with, if any.
  Ref<Rigidbody> rigidbody;
  // Rigid: the part colliders in compound child order. Static and Trigger: the one collider.
  std::vector<Ref<Collider>> colliders;
  // Declared first so that it outlives the object that may still point at it.
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionObject> object;
  // The Bullet body frame (centre of mass and principal axes) in the object's unscaled frame.
  btTransform objectToBody = btTransform::getIdentity();
  btVector3 inertiaPerMass{1.0f, 1.0f, 1.0f};
  bool inWorld = false;

  // What the broad phase needs to pair it.
  std::uint32_t layerBits = 0;     // layers of its colliders
  std::uint32_t collidesWith = 0;  // layers any of its colliders collides with
  bool moving = false;             // belongs to a rigid body, kinematic or not
  bool dynamic = false;            // a non-kinematic rigid body
  bool trigger = false;
  // The serial of its collider when it has exactly one, else 0: quiet contacts are keyed by it.
  std::uint64_t soleSerial = 0;

  // Pose last exchanged with the transform (after a write-back, the value read back).
  std::uint32_t seenChangeCount = 0;
  glm::vec3 seenPosition{0.0f};
  glm::quat seenRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 seenScale{1.0f};
  // Velocity as the step began (for contacts); kept for bodies at rest, which do not change it.
  glm::vec3 stepStartVelocity{0.0f};

  // The transforms this entry reads its pose from: its own and its parts'.
  std::vector<Transform*> watched;
  // The last step that looked at this entry for moves, that stepped it (awake or flagged as the
  // step began) and that wrote its pose back: each visit happens once however it was found.
  std::uint64_t listedStep = 0;
  std::uint64_t steppedStep = 0;
  std::uint64_t writtenStep = 0;
};

// The collider behind a part index that Bullet reports (compound child index), or nullptr.
Collider* PartAt(const PhysicsBody& body, int index);

class BodyTable {
 public:
  BodyTable();
  ~BodyTable();
  BodyTable(const BodyTable&) = delete;
  BodyTable& operator=(const BodyTable&) = delete;

  PhysicsBody& Create(BodyKind kind);
  void Destroy(BodyHandle handle);
  PhysicsBody* Get(BodyHandle handle) const;
  // The entry behind a Bullet object of this table, or nullptr for any other object.
  PhysicsBody* Of(const btCollisionObject* object) const;
  // Index-based walk: entries created during the walk may or may not be visited.
  std::size_t slotCount() const { return slots_.size(); }
  PhysicsBody* AtSlot(std::size_t index) const { return slots_[index].body.get(); }

  // Ties a Bullet object to its entry.
  void Tag(btCollisionObject& object, const PhysicsBody& body) const;
  // Rises whenever an entry is created or destroyed.
  std::uint64_t version() const { return version_; }

 private:
  struct Slot {
    std::uint32_t generation = 0;
    std::unique_ptr<PhysicsBody> body;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::uint64_t version_ = 0;
};

}  // namespace loftwing::engine

#pragma once
// Base of the shapes that give an object a presence in the physics world. A collider belongs to the
// nearest enabled Rigidbody on its object or an ancestor (several such colliders form one compound
// body); without one it is static. A trigger collider detects overlaps without pushing: its
// components and the other side's receive OnTriggerEnter/Stay/Exit instead of collisions.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/physics/body_handle.h"
#include "engine/physics/fwd.h"

class btCollisionShape;

namespace loftwing::engine {

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  // The body this collider is part of or rides with; nullptr when static or not in the world.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Collider();

  // Subclasses call this when a value that shapes the collider changes.
  void ShapeChanged();

  // The Bullet shape for the object's world scale, or nullptr while there is nothing to collide.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  // Where the shape's origin sits in the object's frame, already scaled.
  virtual glm::vec3 ShapeOffset(const glm::vec3& scale) const = 0;
  // Volume at that scale; a compound body shares its mass among parts by volume.
  virtual float Volume(const glm::vec3& scale) const = 0;
  // Terrain cannot move: it stays static even below a rigid body.
  virtual bool StaticOnly() const { return false; }

 private:
  friend class PhysicsWorld;
  friend class BodyPlacement;
  friend class BodySync;
  friend class ContactTracker;

  // The shape for the current scale, made again when the scale or a value changed.
  btCollisionShape* EnsureShape(const glm::vec3& scale);

  bool isTrigger_ = false;
  std::uint64_t serial_ = 0;       // order of first registration, which orders contact callbacks
  PhysicsWorld* world_ = nullptr;  // set while registered
  BodyHandle body_;                // the entry it is part of or owns, if placed
  std::unique_ptr<btCollisionShape> shape_;
  glm::vec3 shapeScale_{1.0f};
  bool shapeDirty_ = true;
  std::uint32_t seenSignature_ = 0;
  int seenLayer_ = 0;
};

}  // namespace loftwing::engine

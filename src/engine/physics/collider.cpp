/*
 * Ties a collider to the physics world while it is enabled and caches its Bullet shape. Edits
 * reach the world only while the collider is registered; before that they just change its own
 * state, which is read later.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/body_table.h"
#include "engine/physics/physics_world.h"

namespace loftwing::engine {

Collider::Collider() = default;

Collider::~Collider() {
  if (world_ != nullptr)
    world_->Unregister(*this);
}

void Collider::OnEnable() {
  PhysicsWorld::Of(runtime()).Register(*this);
}

void Collider::OnDisable() {
  if (world_ != nullptr)
    world_->Unregister(*this);
}

void Collider::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger)
    return;
  isTrigger_ = trigger;
  if (world_ != nullptr)
    world_->ShapeChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  const PhysicsBody* body = world_ != nullptr ? world_->Find(body_) : nullptr;
  return body != nullptr ? body->rigidbody.get() : nullptr;
}

void Collider::ShapeChanged() {
  shapeDirty_ = true;
  if (world_ != nullptr)
    world_->ShapeChanged(*this);
}

btCollisionShape* Collider::EnsureShape(const glm::vec3& scale) {
  // Making a new shape frees the old one, so a pointer returned earlier dies here. A nullptr
  // result is cached too.
  if (shapeDirty_ || scale != shapeScale_) {
    shape_ = CreateShape(scale);
    shapeScale_ = scale;
    shapeDirty_ = false;
  }
  return shape_.get();
}

}  // namespace loftwing::engine

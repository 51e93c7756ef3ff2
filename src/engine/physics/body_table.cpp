/*
 * Keeps physics entries in reusable slots and finds them again from a handle or from a Bullet
 * object. Create fills a slot under a fresh generation, Tag writes the table and slot index into
 * the Bullet object, and Of reads them back. Destroy only empties the slot, so the other entries
 * keep their indices.
 */
#include "engine/physics/body_table.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"

namespace loftwing::engine {

PhysicsBody::PhysicsBody() = default;
PhysicsBody::~PhysicsBody() = default;

btRigidBody* PhysicsBody::rigid() const {
  return kind == BodyKind::Rigid ? static_cast<btRigidBody*>(object.get()) : nullptr;
}

Collider* PartAt(const PhysicsBody& body, int index) {
  const auto& colliders = body.colliders;
  // A lone collider answers for whatever index Bullet reports, even -1 for a shape that is not a
  // compound.
  if (colliders.size() == 1)
    return body.part(0);
  if (index < 0 || static_cast<std::size_t>(index) >= colliders.size())
    return nullptr;
  return body.part(static_cast<std::size_t>(index));
}

BodyTable::BodyTable() = default;
BodyTable::~BodyTable() = default;

PhysicsBody& BodyTable::Create(BodyKind kind) {
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // A reused slot gets a new generation, so an old handle {4, 1} no longer matches {4, 2}.
  slot.generation += 1;
  if (slot.generation == 0)
    slot.generation = 1;
  slot.body = std::make_unique<PhysicsBody>();
  slot.body->kind = kind;
  slot.body->handle = {index, slot.generation};
  ++version_;
  return *slot.body;
}

void BodyTable::Destroy(BodyHandle handle) {
  LW_ASSERT(Get(handle) != nullptr, "destroying a body that is not in the table");
  slots_[handle.index].body.reset();
  free_.push_back(handle.index);
  ++version_;
}

PhysicsBody* BodyTable::Get(BodyHandle handle) const {
  if (!handle || handle.index >= slots_.size())
    return nullptr;
  const Slot& slot = slots_[handle.index];
  return slot.generation == handle.generation ? slot.body.get() : nullptr;
}

// Compares no generation: an object must be gone before its slot is reused, or it would resolve to
// the new entry.
PhysicsBody* BodyTable::Of(const btCollisionObject* object) const {
  if (object == nullptr || object->getUserPointer() != this)
    return nullptr;
  const auto index = static_cast<std::size_t>(object->getUserIndex());
  return index < slots_.size() ? slots_[index].body.get() : nullptr;
}

void BodyTable::Tag(btCollisionObject& object, const PhysicsBody& body) const {
  object.setUserPointer(const_cast<BodyTable*>(this));
  object.setUserIndex(static_cast<int>(body.handle.index));
}

}  // namespace loftwing::engine

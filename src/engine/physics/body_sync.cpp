#include "engine/physics/body_sync.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/body_placement.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace loftwing::engine {
namespace {

constexpr std::size_t kReserve = 256;

int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* t = transform.parent(); t != nullptr; t = t->parent())
    ++depth;
  return depth;
}

}  // namespace

BodySync::BodySync(BodyTable& bodies, BulletWorld& bullet, BodyPlacement& placement)
    : bodies_(bodies), bullet_(bullet), placement_(placement) {
  replace_.reserve(kReserve);
  rebuild_.reserve(kReserve);
  writeOrder_.reserve(kReserve);
}

void BodySync::BeforeStep(float dt) {
  replace_.clear();
  rebuild_.clear();
  for (std::size_t i = 0; i < bodies_.slotCount(); ++i) {
    PhysicsBody* body = bodies_.AtSlot(i);
    if (body == nullptr)
      continue;
    if (body->kind == BodyKind::Rigid) {
      const Rigidbody& rigidbody = *body->owner();
      CheckParts(*body, rigidbody);
      FollowTransform(*body, rigidbody);
    } else {
      Collider* collider = body->part(0);
      FollowCollider(*body, *collider);
    }
  }
  // Structure changes are rare; they rebuild entries, so they wait until the walk is done.
  for (const Ref<Collider>& ref : replace_) {
    Collider* collider = ref.get();
    if (collider != nullptr && collider->world_ != nullptr)
      placement_.Place(*collider);
  }
  for (const BodyHandle handle : rebuild_) {
    if (PhysicsBody* body = bodies_.Get(handle))
      placement_.RebuildRigid(*body);
  }
  for (std::size_t i = 0; i < bodies_.slotCount(); ++i) {
    PhysicsBody* body = bodies_.AtSlot(i);
    if (body != nullptr && body->kind == BodyKind::Rigid) {
      ApplyForces(*body, *body->owner(), dt);
    }
  }
}

void BodySync::CheckParts(const PhysicsBody& body, const Rigidbody& rigidbody) {
  const Transform& own = rigidbody.transform();
  for (std::size_t i = 0; i < body.colliders.size(); ++i) {
    const Collider* collider = body.part(i);
    if (ChainSignature(collider->transform(), &own) != collider->seenSignature_ ||
        collider->gameObject().layer() != collider->seenLayer_) {
      replace_.push_back(body.colliders[i]);
    }
  }
}

void BodySync::FollowTransform(PhysicsBody& body, const Rigidbody& rigidbody) {
  const Transform& t = rigidbody.transform();
  const std::uint32_t changes = t.changeCount();
  // A parent moving moves the object without touching its own counter.
  if (changes == body.seenChangeCount && t.parent() == nullptr)
    return;
  const glm::vec3 position = t.position();
  const glm::quat rotation = t.rotation();
  if (changes != body.seenChangeCount && t.lossyScale() != body.seenScale) {
    rebuild_.push_back(body.handle);
    return;
  }
  body.seenChangeCount = changes;
  if (position == body.seenPosition && rotation == body.seenRotation)
    return;
  body.seenPosition = position;
  body.seenRotation = rotation;
  btRigidBody& bt = *body.rigid();
  const btTransform pose = ToBullet(position, rotation) * body.objectToBody;
  bt.setWorldTransform(pose);
  if (!rigidbody.isKinematic_) {
    // A teleport: no sweep from the old pose, and the body wakes where it was put.
    bt.setInterpolationWorldTransform(pose);
    bt.activate(true);
  }
  bt.updateInertiaTensor();
}

void BodySync::FollowCollider(PhysicsBody& body, Collider& collider) {
  const Transform& t = collider.transform();
  const Rigidbody* rider = body.owner();
  bool moved = rider != nullptr;
  if (collider.gameObject().layer() != collider.seenLayer_) {
    replace_.emplace_back(collider);
    return;
  }
  const std::uint32_t signature =
      ChainSignature(t, rider != nullptr ? &rider->transform() : nullptr);
  if (signature != collider.seenSignature_) {
    collider.seenSignature_ = signature;
    if (placement_.FindBody(collider) != rider || t.lossyScale() != collider.shapeScale_) {
      replace_.emplace_back(collider);
      return;
    }
    moved = true;
  }
  btCollisionObject& object = *body.object;
  if (rider != nullptr) {
    const btRigidBody* carrier = bodies_.Get(rider->body_)->rigid();
    object.setActivationState(carrier->isActive() ? ACTIVE_TAG : ISLAND_SLEEPING);
  }
  if (!moved)
    return;
  const btTransform pose = ToBullet(t.position(), t.rotation()) * body.objectToBody;
  if (pose == object.getWorldTransform())
    return;
  if (rider == nullptr)
    placement_.WakeTouching(object);
  object.setWorldTransform(pose);
  object.setInterpolationWorldTransform(pose);
  bullet_.world().updateSingleAabb(&object);
}

void BodySync::ApplyForces(PhysicsBody& body, Rigidbody& rigidbody, float dt) {
  btRigidBody& bt = *body.rigid();
  Rigidbody::Accumulated& sum = rigidbody.pending_;
  if (sum.any) {
    if (!rigidbody.isKinematic_) {
      auto linear = [&sum](ForceMode mode) { return sum.linear[static_cast<std::size_t>(mode)]; };
      auto angular = [&sum](ForceMode mode) { return sum.angular[static_cast<std::size_t>(mode)]; };
      const float inverseMass = bt.getInvMass();
      const glm::vec3 dv =
          (linear(ForceMode::Force) * inverseMass + linear(ForceMode::Acceleration)) * dt +
          linear(ForceMode::Impulse) * inverseMass + linear(ForceMode::VelocityChange);
      const btVector3 momentum =
          ToBullet(angular(ForceMode::Force) * dt + angular(ForceMode::Impulse));
      const btVector3 dw =
          bt.getInvInertiaTensorWorld() * momentum +
          ToBullet(angular(ForceMode::Acceleration) * dt + angular(ForceMode::VelocityChange));
      bt.activate(true);
      bt.setLinearVelocity(bt.getLinearVelocity() + ToBullet(dv));
      bt.setAngularVelocity(bt.getAngularVelocity() + dw);
    }
    sum = {};
  }
  body.stepStartVelocity = ToGlm(bt.getLinearVelocity());
}

void BodySync::AfterStep(float dt) {
  writeOrder_.clear();
  for (std::size_t i = 0; i < bodies_.slotCount(); ++i) {
    PhysicsBody* body = bodies_.AtSlot(i);
    if (body == nullptr || body->kind != BodyKind::Rigid)
      continue;
    const Rigidbody& rigidbody = *body->owner();
    if (rigidbody.isKinematic_)
      continue;
    btRigidBody& bt = *body->rigid();
    if (bt.isActive()) {
      bt.setLinearVelocity(bt.getLinearVelocity() * std::max(0.0f, 1.0f - rigidbody.drag_ * dt));
      bt.setAngularVelocity(bt.getAngularVelocity() *
                            std::max(0.0f, 1.0f - rigidbody.angularDrag_ * dt));
    }
    writeOrder_.emplace_back(Depth(rigidbody.transform()), static_cast<std::uint32_t>(i));
  }
  // Parents first, so that a child body's pose is not carried off by its parent's write.
  std::sort(writeOrder_.begin(), writeOrder_.end());
  for (const auto& [depth, slot] : writeOrder_) {
    PhysicsBody& body = *bodies_.AtSlot(slot);
    WriteBack(body, *body.owner());
  }
}

void BodySync::WriteBack(PhysicsBody& body, const Rigidbody& rigidbody) {
  Transform& t = rigidbody.transform();
  const btRigidBody& bt = *body.rigid();
  if (!bt.isActive()) {
    // Asleep, so unmoved, unless a parent body's write just carried the object away.
    if (t.changeCount() == body.seenChangeCount && t.parent() == nullptr)
      return;
    if (t.position() == body.seenPosition && t.rotation() == body.seenRotation)
      return;
  }
  const btTransform pose = bt.getWorldTransform() * body.objectToBody.inverse();
  t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
  body.seenChangeCount = t.changeCount();
  body.seenPosition = t.position();
  body.seenRotation = t.rotation();
}

}  // namespace loftwing::engine

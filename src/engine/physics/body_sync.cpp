#include "engine/physics/body_sync.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/body_placement.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/transform_watches.h"

namespace loftwing::engine {
namespace {

// Starting capacity, not a limit: the vectors grow past it when a scene needs more.
constexpr std::size_t kReserve = 256;

// A root has depth 0 and its child 1, so an ascending sort on depth puts every parent ahead of its
// descendants.
int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* t = transform.parent(); t != nullptr; t = t->parent())
    ++depth;
  return depth;
}

// Calls `visit` with the table entry of every rigid body Bullet has awake.
template <class Visit>
void ForEachAwake(const BodyTable& bodies, const BulletWorld& bullet, Visit&& visit) {
  // This is a reference to Bullet's own array, so `visit` must not add or remove bodies while the
  // loop runs.
  const auto& rigid = bullet.world().getNonStaticRigidBodies();
  for (int i = 0; i < rigid.size(); ++i) {
    if (!rigid[i]->isActive())
      continue;
    if (PhysicsBody* body = bodies.Of(rigid[i]))
      visit(*body);
  }
}

}  // namespace

BodySync::BodySync(BodyTable& bodies, BulletWorld& bullet, BodyPlacement& placement,
                   TransformWatches& watches, const Time& time)
    : bodies_(bodies), bullet_(bullet), placement_(placement), watches_(watches), time_(time) {
  listed_.reserve(kReserve);
  stepping_.reserve(kReserve);
  riders_.reserve(kReserve);
  replace_.reserve(kReserve);
  rebuild_.reserve(kReserve);
  writeOrder_.reserve(kReserve);
}

bool BodySync::List(PhysicsBody& body) {
  // The stamp is compared with step_, so raising step_ in BeforeStep unlists every entry at once
  // without a pass to reset them.
  if (body.listedStep == step_)
    return false;
  body.listedStep = step_;
  listed_.push_back(body.handle.index);
  return true;
}

void BodySync::ListRiders() {
  if (ridersVersion_ != bodies_.version()) {
    ridersVersion_ = bodies_.version();
    riders_.clear();
    for (std::size_t i = 0; i < bodies_.slotCount(); ++i) {
      const PhysicsBody* body = bodies_.AtSlot(i);
      if (body != nullptr && body->kind == BodyKind::Trigger && body->owner() != nullptr)
        riders_.push_back(static_cast<std::uint32_t>(i));
    }
  }
  for (const std::uint32_t slot : riders_) {
    PhysicsBody& rider = *bodies_.AtSlot(slot);
    // When the carrier has just fallen asleep, the rider's own state is still active, so it is
    // listed once more. FollowCollider then copies the sleep to it, and later steps skip it.
    const btRigidBody* carrier = bodies_.Get(rider.owner()->body_)->rigid();
    // Asleep with a sleeping carrier, it has nothing to follow.
    if (carrier->isActive() || rider.object->getActivationState() != ISLAND_SLEEPING)
      List(rider);
  }
}

void BodySync::BeforeStep(float dt) {
  ++step_;
  listed_.clear();
  replace_.clear();
  rebuild_.clear();
  watches_.ForEachFlagged([this](BodyHandle handle) {
    if (PhysicsBody* body = bodies_.Get(handle))
      List(*body);
  });
  // Flags found in AfterStep are thus from changes made after this point, its own write-backs
  // among them.
  watches_.ClearFlags();
  ListRiders();
  // In table order, as a walk over every entry would meet them.
  std::sort(listed_.begin(), listed_.end());
  for (const std::uint32_t slot : listed_) {
    PhysicsBody& body = *bodies_.AtSlot(slot);
    if (body.kind == BodyKind::Rigid) {
      const Rigidbody& rigidbody = *body.owner();
      CheckParts(body, rigidbody);
      FollowTransform(body, rigidbody);
    } else {
      FollowCollider(body, *body.part(0));
    }
  }
  // Structure changes are rare; they rebuild entries, so they wait until the walk is done.
  for (const Ref<Collider>& ref : replace_) {
    Collider* collider = ref.get();
    if (collider != nullptr && collider->world_ != nullptr)
      placement_.Place(*collider);
  }
  // Handles are looked up again because the placements just made may have replaced the entry.
  for (const BodyHandle handle : rebuild_) {
    if (PhysicsBody* body = bodies_.Get(handle))
      placement_.RebuildRigid(*body);
  }

  stepping_.clear();
  auto step = [this, dt](PhysicsBody& body) {
    if (body.kind != BodyKind::Rigid || body.steppedStep == step_)
      return;
    // A body can be both awake and listed; the stamp keeps it from entering stepping_ twice.
    body.steppedStep = step_;
    stepping_.push_back(body.handle.index);
    ApplyForces(body, *body.owner(), dt);
  };
  ForEachAwake(bodies_, bullet_, step);
  // Flagged bodies at rest too: a script may have put one to sleep with forces still pending.
  for (const std::uint32_t slot : listed_) {
    // Placement may have emptied this slot since it was listed, hence the null check.
    if (PhysicsBody* body = bodies_.AtSlot(slot))
      step(*body);
  }
  // Bodies that went to rest in the last step begin this one at the velocity it left them with.
  for (const auto& [depth, slot] : writeOrder_) {
    // writeOrder_ still holds the last AfterStep's bodies, since only AfterStep clears it. Slots
    // may have changed hands in between, so entry and kind are checked again.
    PhysicsBody* body = bodies_.AtSlot(slot);
    if (body != nullptr && body->kind == BodyKind::Rigid && body->steppedStep != step_)
      body->stepStartVelocity = ToGlm(body->rigid()->getLinearVelocity());
  }
}

void BodySync::CheckParts(const PhysicsBody& body, const Rigidbody& rigidbody) {
  const Transform& own = rigidbody.transform();
  for (std::size_t i = 0; i < body.colliders.size(); ++i) {
    const Collider* collider = body.part(i);
    // The sum stops below the body, so the body's own motion does not count. With counters 3 on
    // the collider and 5 on an object between them the signature is 8; moving that object makes it
    // 9 and queues the collider.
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
  // Shapes depend on scale, so a new scale needs a rebuild and not just a new pose. The seen
  // values stay untouched here.
  if (changes != body.seenChangeCount && t.lossyScale() != body.seenScale) {
    rebuild_.push_back(body.handle);
    return;
  }
  body.seenChangeCount = changes;
  // WriteBack stores the pose as read back from the transform, so the step's own writes compare
  // equal here instead of returning as teleports.
  if (position == body.seenPosition && rotation == body.seenRotation)
    return;
  body.seenPosition = position;
  body.seenRotation = rotation;
  btRigidBody& bt = *body.rigid();
  // objectToBody leads from the object's frame to Bullet's. With an offset of (0, 1, 0), an
  // unrotated object at (5, 0, 0) gives a body at (5, 1, 0); WriteBack applies the inverse.
  const btTransform pose = ToBullet(position, rotation) * body.objectToBody;
  bt.setWorldTransform(pose);
  // A kinematic body keeps its old interpolation pose, because Bullet derives its velocity from
  // the gap between that and the new one.
  if (!rigidbody.isKinematic_) {
    // A teleport: no sweep from the old pose, and the body wakes where it was put.
    bt.setInterpolationWorldTransform(pose);
    bt.activate(true);
  }
  // The world-space inertia depends on rotation, and ApplyForces reads it later in this same
  // BeforeStep.
  bt.updateInertiaTensor();
}

void BodySync::FollowCollider(PhysicsBody& body, Collider& collider) {
  const Transform& t = collider.transform();
  const Rigidbody* rider = body.owner();
  // A rider's signature stops below its carrier and so misses the carrier's motion; its pose is
  // therefore worked out each time it is listed.
  bool moved = rider != nullptr;
  if (collider.gameObject().layer() != collider.seenLayer_) {
    replace_.emplace_back(collider);
    return;
  }
  const std::uint32_t signature =
      ChainSignature(t, rider != nullptr ? &rider->transform() : nullptr);
  if (signature != collider.seenSignature_) {
    collider.seenSignature_ = signature;
    // A new signature only says that something changed. Another body above it or another scale
    // needs a new placement; otherwise it was plain motion.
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
  // Must come before the new pose is set, while the contacts still belong to the old place.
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
      bt.setAngularVelocity(
          CappedSpin(bt.getAngularVelocity() + dw, rigidbody.maxAngularVelocity_));
    }
    sum = {};
  }
  body.stepStartVelocity = ToGlm(bt.getLinearVelocity());
}

void BodySync::AfterStep(float dt) {
  writeOrder_.clear();
  const std::size_t flaggedBefore = watches_.flaggedCount();
  auto take = [this, dt](PhysicsBody& body) {
    if (body.kind != BodyKind::Rigid || body.writtenStep == step_)
      return;
    body.writtenStep = step_;
    const Rigidbody& rigidbody = *body.owner();
    if (rigidbody.isKinematic_)
      return;
    btRigidBody& bt = *body.rigid();
    if (bt.isActive()) {
      bt.setLinearVelocity(bt.getLinearVelocity() * std::max(0.0f, 1.0f - rigidbody.drag_ * dt));
      // Contacts in the step may have spun it beyond the cap.
      bt.setAngularVelocity(
          CappedSpin(bt.getAngularVelocity() * std::max(0.0f, 1.0f - rigidbody.angularDrag_ * dt),
                     rigidbody.maxAngularVelocity_));
    } else {
      // Fell asleep in this step, after Bullet took its bounds: asleep, nothing updates them.
      bullet_.world().updateSingleAabb(&bt);
    }
    writeOrder_.emplace_back(Depth(rigidbody.transform()), body.handle.index);
  };
  for (const std::uint32_t slot : stepping_)
    take(*bodies_.AtSlot(slot));
  // And those the step woke.
  ForEachAwake(bodies_, bullet_, take);
  // Parents first, so that a child body's pose is not carried off by its parent's write.
  std::sort(writeOrder_.begin(), writeOrder_.end());
  for (const auto& [depth, slot] : writeOrder_) {
    PhysicsBody& body = *bodies_.AtSlot(slot);
    WriteBack(body, *body.owner());
  }

  // A body at rest below one that just moved was carried off by that write: put it back.
  std::size_t written = writeOrder_.size();
  while (true) {
    watches_.ForEachFlagged([&](BodyHandle handle) {
      PhysicsBody* body = bodies_.Get(handle);
      if (body != nullptr && body->kind == BodyKind::Rigid && body->writtenStep != step_ &&
          !body->owner()->isKinematic_) {
        body->writtenStep = step_;
        writeOrder_.emplace_back(Depth(body->owner()->transform()), handle.index);
      }
    });
    if (writeOrder_.size() == written)
      break;
    std::sort(writeOrder_.begin() + static_cast<std::ptrdiff_t>(written), writeOrder_.end());
    for (std::size_t i = written; i < writeOrder_.size(); ++i) {
      PhysicsBody& body = *bodies_.AtSlot(writeOrder_[i].second);
      WriteBack(body, *body.owner());
    }
    written = writeOrder_.size();
  }
  // The bodies just written match their transforms: only what moves them from here on (a contact
  // callback, a script) needs the next step to look at them.
  watches_.Unflag(flaggedBefore, [this](BodyHandle handle) {
    const PhysicsBody* body = bodies_.Get(handle);
    return body != nullptr && body->kind == BodyKind::Rigid && body->writtenStep == step_ &&
           !body->owner()->isKinematic_;
  });
}

void BodySync::WriteBack(PhysicsBody& body, const Rigidbody& rigidbody) const {
  Transform& t = rigidbody.transform();
  const btRigidBody& bt = *body.rigid();
  const bool active = bt.isActive();
  if (!active) {
    // Asleep, so unmoved, unless a parent body's write just carried the object away.
    if (t.changeCount() == body.seenChangeCount && t.parent() == nullptr)
      return;
    if (t.position() == body.seenPosition && t.rotation() == body.seenRotation)
      return;
  }
  const btTransform pose = bt.getWorldTransform() * body.objectToBody.inverse();
  t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
  // Where the step began, so that frames between this step and the next are drawn between them.
  if (active)
    t.SetStepMotion(body.seenPosition, body.seenRotation, time_.fixedTime());
  // Taken after the write, which raises the counter itself; an earlier value would make the next
  // step see a change. SetStepMotion above still needs the old seen pose, so these lines come
  // last.
  body.seenChangeCount = t.changeCount();
  body.seenPosition = t.position();
  body.seenRotation = t.rotation();
}

}  // namespace loftwing::engine

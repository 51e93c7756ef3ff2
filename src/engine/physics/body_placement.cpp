/*
 * Keeps Bullet's collision objects in step with the scene's colliders and rigidbodies. Place finds
 * out which body a collider belongs to, then rebuilds that body or moves the collider through
 * Remove and Insert. Static colliders and triggers have a body each, made by BuildOwn; solid
 * colliders under a Rigidbody share one, which RebuildRigid lays out through LayOutParts and
 * ApplySettings. Both builders take the body out of the world, change it and add it back.
 * Colliders and rigidbodies hold handles into the body table, so these must be cleared or replaced
 * whenever a body goes.
 */
#include "engine/physics/body_placement.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint_set.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/pair_filter.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/transform_watches.h"

namespace loftwing::engine {
namespace {

// Being a trigger wins over having a Rigidbody: such a collider keeps a body of its own that rides
// along, and adds no mass or shape to the rigid one.
BodyKind KindFor(const Collider& collider, const Rigidbody* target) {
  if (collider.isTrigger())
    return BodyKind::Trigger;
  return target != nullptr ? BodyKind::Rigid : BodyKind::Static;
}

// Continuous collision detection for a body that moves more than its half thickness in one step,
// so that a fast glider cannot pass through thin ground.
void SetUpCcd(btRigidBody& body, bool hasParts) {
  float thinnest = 0.0f;
  if (hasParts) {
    // The box is taken at the identity pose, so it measures the shape along the body's own axes. A
    // box of 2 x 0.2 x 4 has a smallest half extent of 0.1, giving a threshold of 0.1 and a sphere
    // radius of 0.05. Without parts both stay 0, which turns the continuous test off.
    btVector3 min;
    btVector3 max;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    thinnest = std::max(0.0f, half[half.minAxis()]);
  }
  body.setCcdMotionThreshold(thinnest);
  body.setCcdSweptSphereRadius(thinnest * 0.5f);
}

// Moments given about the object's axes, about the body's principal axes instead (the shape may
// sit turned in the object, a cylinder lying along z for one). Bullet keeps principal moments
// only: each is the given tensor's moment about that axis, exact when the axes are the object's
// own in another order.
btVector3 InBodyAxes(const glm::vec3& inertia, const btTransform& objectToBody) {
  // The transform takes body coordinates to object coordinates, so its columns are the body's axes
  // as the object sees them.
  const btMatrix3x3& basis = objectToBody.getBasis();
  btVector3 moments(0.0f, 0.0f, 0.0f);
  for (int i = 0; i < 3; ++i) {
    const btVector3 axis = basis.getColumn(i);
    // For moments (2, 4, 5) and a body turned 45 degrees about z, the first axis gets 0.5 * 2 +
    // 0.5 * 4 = 3, and z keeps 5.
    moments[i] = axis.x() * axis.x() * inertia.x + axis.y() * axis.y() * inertia.y +
                 axis.z() * axis.z() * inertia.z;
  }
  return moments;
}

}  // namespace

// Sums the change counts from `from` upwards, leaving out `stop`; a null `stop` goes up to the
// root. The sum is stored when a body is built, so a different one later shows that a transform on
// the way has changed. Stopping at the Rigidbody leaves its own motion out, as that does not shift
// a part within the body.
std::uint32_t ChainSignature(const Transform& from, const Transform* stop) {
  std::uint32_t sum = 0;
  for (const Transform* t = &from; t != nullptr && t != stop; t = t->parent()) {
    sum += t->changeCount();
  }
  return sum;
}

BodyPlacement::BodyPlacement(BodyTable& bodies, BulletWorld& bullet, TransformWatches& watches,
                             JointSet& joints, const LayerMatrix& layers, const glm::vec3& gravity)
    : bodies_(bodies),
      bullet_(bullet),
      watches_(watches),
      joints_(joints),
      layers_(layers),
      gravity_(gravity) {}

// Finds the nearest Rigidbody at or above the collider that has a body. One without a body is
// passed over and the search climbs on, which Register and Unregister rely on when they set or
// clear `body_` before placing colliders again.
Rigidbody* BodyPlacement::FindBody(const Collider& collider) const {
  if (collider.StaticOnly())
    return nullptr;
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
      if (rigidbody != nullptr && rigidbody->body_)
        return rigidbody;
    }
  }
  return nullptr;
}

void BodyPlacement::Register(Rigidbody& rigidbody) {
  PhysicsBody& body = bodies_.Create(BodyKind::Rigid);
  body.rigidbody = rigidbody;
  body.compound = std::make_unique<btCompoundShape>();
  const btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass_, nullptr,
                                                      body.compound.get());
  body.object = std::make_unique<btRigidBody>(info);
  bodies_.Tag(*body.object, body);
  // Set before the colliders below are gathered, because FindBody ignores a Rigidbody without a
  // handle.
  rigidbody.body_ = body.handle;
  // Wherever it was drawn before, it starts from its pose now.
  rigidbody.transform().ClearStepMotion();
  // Puts the body into the world even when no collider will join it.
  RebuildRigid(body);

  // Colliders below now belong to this body. When they were part of another body, the new body
  // goes on moving as that part did: the break-up of a compound body.
  std::vector<Collider*> below;
  rigidbody.gameObject().GetComponentsInChildren<Collider>(below);
  // Leaves out colliders that are not in a world and those that belong to a Rigidbody further
  // down.
  std::erase_if(below,
                [&](Collider* c) { return c->world_ == nullptr || FindBody(*c) != &rigidbody; });
  const PhysicsBody* donor = nullptr;
  for (Collider* c : below) {
    const PhysicsBody* from = bodies_.Get(c->body_);
    if (from != nullptr && from->kind == BodyKind::Rigid && from->inWorld) {
      donor = from;
      break;
    }
  }
  // The donor's motion is copied before any Place, since taking parts away rebuilds the donor and
  // can shift its centre of mass.
  btVector3 velocity(0, 0, 0);
  btVector3 angular(0, 0, 0);
  btVector3 center(0, 0, 0);
  if (donor != nullptr) {
    velocity = donor->rigid()->getLinearVelocity();
    angular = donor->rigid()->getAngularVelocity();
    center = donor->rigid()->getCenterOfMassPosition();
  }
  for (Collider* c : below)
    Place(*c);
  if (donor != nullptr && !rigidbody.isKinematic_) {
    btRigidBody& bt = *body.rigid();
    // A point of a spinning body moves with the centre's velocity plus spin cross offset. With a
    // spin of 2 about z and a new centre 3 along x from the old, the part gains 6 along y.
    bt.setLinearVelocity(velocity + angular.cross(bt.getCenterOfMassPosition() - center));
    bt.setAngularVelocity(angular);
  }
}

void BodyPlacement::Unregister(Rigidbody& rigidbody) {
  PhysicsBody* body = bodies_.Get(rigidbody.body_);
  if (body == nullptr)
    return;
  // A copy, because the list goes with the body below while its colliders still need a new home.
  std::vector<Ref<Collider>> moving = body->colliders;
  for (std::size_t i = 0; i < bodies_.slotCount(); ++i) {
    const PhysicsBody* rider = bodies_.AtSlot(i);
    // Triggers riding on this Rigidbody have bodies of their own, so they are missing from the
    // list above and are looked up in the table.
    if (rider != nullptr && rider->kind == BodyKind::Trigger && rider->rigidbody == &rigidbody) {
      moving.push_back(rider->colliders.front());
    }
  }
  for (const Ref<Collider>& part : body->colliders) {
    if (Collider* c = part.get())
      c->body_ = {};
  }
  DestroyBody(*body);
  // Cleared before the colliders are placed, so that FindBody passes this Rigidbody and reaches
  // the next one above, or none.
  rigidbody.body_ = {};
  rigidbody.transform().ClearStepMotion();
  // RebuildRigid reads these when a body enters the world, so a later registration starts at rest.
  rigidbody.velocity_ = glm::vec3(0.0f);
  rigidbody.angularVelocity_ = glm::vec3(0.0f);
  rigidbody.pending_ = {};
  for (const Ref<Collider>& ref : moving) {
    Collider* c = ref.get();
    if (c != nullptr && c->world_ != nullptr)
      Place(*c);
  }
}

void BodyPlacement::Register(Collider& collider) {
  Place(collider);
}

void BodyPlacement::Unregister(Collider& collider) {
  Remove(collider);
}

// Can be called repeatedly: it brings the collider to the right body whether it has none, the
// right one or one that no longer fits.
void BodyPlacement::Place(Collider& collider) {
  Rigidbody* target = FindBody(collider);
  PhysicsBody* current = bodies_.Get(collider.body_);
  // Kind and owner must both match. A trigger that moves under another Rigidbody keeps its kind
  // but still needs a new body.
  if (current != nullptr && current->kind == KindFor(collider, target) &&
      current->rigidbody == target) {
    if (current->kind == BodyKind::Rigid) {
      RebuildRigid(*current);
    } else {
      BuildOwn(*current, collider);
    }
    return;
  }
  if (current != nullptr)
    Remove(collider);
  Insert(collider, target);
}

// A body of the collider's own is destroyed with it. A shared one is laid out again from the parts
// left, as its mass centre and inertia depend on them.
void BodyPlacement::Remove(Collider& collider) {
  PhysicsBody* body = bodies_.Get(collider.body_);
  collider.body_ = {};
  if (body == nullptr)
    return;
  if (body->kind != BodyKind::Rigid) {
    DestroyBody(*body);
    return;
  }
  std::erase(body->colliders, Ref<Collider>(collider));
  RebuildRigid(*body);
}

void BodyPlacement::Insert(Collider& collider, Rigidbody* target) {
  const BodyKind kind = KindFor(collider, target);
  if (kind == BodyKind::Rigid) {
    // Not tested for null: the rigid kind implies a target, and FindBody returns only a Rigidbody
    // that has a handle.
    PhysicsBody* body = bodies_.Get(target->body_);
    body->colliders.emplace_back(collider);
    collider.body_ = body->handle;
    RebuildRigid(*body);
    return;
  }
  PhysicsBody& body = bodies_.Create(kind);
  body.rigidbody = target;
  body.colliders.emplace_back(collider);
  collider.body_ = body.handle;
  BuildOwn(body, collider);
}

void BodyPlacement::BuildOwn(PhysicsBody& body, Collider& collider) {
  TakeOut(body);
  const Transform& t = collider.transform();
  const glm::vec3 scale = t.lossyScale();
  btCollisionShape* shape = collider.EnsureShape(scale);
  // A collider without a shape keeps no body. `body` is destroyed here, so callers must not use it
  // after this returns.
  if (shape == nullptr) {
    collider.body_ = {};
    DestroyBody(body);
    return;
  }
  // A rebuild keeps the same Bullet object and changes its shape and pose.
  if (!body.object) {
    body.object = std::make_unique<btCollisionObject>();
    bodies_.Tag(*body.object, body);
  }
  const int layer = collider.gameObject().layer();
  TagShape(*shape, layers_, layer);
  body.soleSerial = collider.serial_;
  body.object->setCollisionShape(shape);
  body.objectToBody =
      btTransform(btQuaternion::getIdentity(), ToBullet(collider.ShapeOffset(scale)));
  const btTransform pose = ToBullet(t.position(), t.rotation()) * body.objectToBody;
  body.object->setWorldTransform(pose);
  body.object->setInterpolationWorldTransform(pose);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (body.kind == BodyKind::Trigger)
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.object->setCollisionFlags(flags);

  const Rigidbody* rider = body.rigidbody.get();
  // A trigger under a Rigidbody counts as moving although its Bullet object is flagged static.
  body.moving = rider != nullptr;
  body.dynamic = false;
  body.trigger = body.kind == BodyKind::Trigger;
  body.layerBits = LayerBit(layer);
  body.collidesWith = layers_.CollidesWith(body.layerBits);
  collider.seenSignature_ = ChainSignature(t, rider != nullptr ? &rider->transform() : nullptr);
  collider.seenLayer_ = layer;
  Rewatch(body);
  bullet_.world().addCollisionObject(body.object.get());
  body.inWorld = true;
  // Bullet skips a pair when neither object is active. A still collider therefore sleeps, while
  // one riding a Rigidbody is made active so that it is tested against sleeping bodies too.
  body.object->forceActivationState(rider != nullptr ? ACTIVE_TAG : ISLAND_SLEEPING);
}

// The world holds a plain pointer to the object, so it is taken out before the table frees it. The
// reference is dead afterwards.
void BodyPlacement::DestroyBody(PhysicsBody& body) {
  TakeOut(body);
  Unwatch(body);
  bodies_.Destroy(body.handle);
}

void BodyPlacement::Rewatch(PhysicsBody& body) {
  Unwatch(body);
  auto add = [&body](Transform& transform) {
    // Several colliders may sit on one object; its transform is watched once, which keeps Watch
    // and Unwatch in pairs.
    if (std::find(body.watched.begin(), body.watched.end(), &transform) == body.watched.end())
      body.watched.push_back(&transform);
  };
  if (const Rigidbody* owner = body.kind == BodyKind::Rigid ? body.owner() : nullptr)
    add(owner->transform());
  // Parts are used without a null test, so dead references must be gone by now; LayOutParts
  // compacts the list before it calls this.
  for (std::size_t i = 0; i < body.colliders.size(); ++i)
    add(body.part(i)->transform());
  for (Transform* transform : body.watched)
    watches_.Watch(*transform, body.handle);
}

void BodyPlacement::Unwatch(PhysicsBody& body) {
  for (Transform* transform : body.watched)
    watches_.Unwatch(*transform, body.handle);
  body.watched.clear();
}

void BodyPlacement::TakeOut(PhysicsBody& body) {
  if (!body.inWorld)
    return;
  // Must come before the removal, which also discards the contacts. Otherwise a sleeping body that
  // rested on this one would stay hanging in the air.
  WakeTouching(*body.object);
  if (btRigidBody* rigid = body.rigid()) {
    // Its joints let go first: Bullet's constraints hold on to the body itself.
    joints_.Release(body);
    bullet_.world().removeRigidBody(rigid);
  } else {
    bullet_.world().removeCollisionObject(body.object.get());
  }
  body.inWorld = false;
}

void BodyPlacement::WakeTouching(const btCollisionObject& object) const {
  btCollisionDispatcher& dispatcher = bullet_.dispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // A manifold without contacts means that the bounding boxes overlap but nothing touches.
    if (manifold->getNumContacts() == 0)
      continue;
    if (manifold->getBody0() == &object) {
      // Without the force argument, activate() leaves static and kinematic objects as they are.
      const_cast<btCollisionObject*>(manifold->getBody1())->activate();
    } else if (manifold->getBody1() == &object) {
      const_cast<btCollisionObject*>(manifold->getBody0())->activate();
    }
  }
}

// Lays the body out from its current parts and settings while keeping its motion. A body in the
// world has its velocities in Bullet; one that is entering takes those stored on the Rigidbody.
void BodyPlacement::RebuildRigid(PhysicsBody& body) {
  Rigidbody& rigidbody = *body.rigidbody.get();
  btRigidBody& bt = *body.rigid();
  btVector3 velocity = ToBullet(rigidbody.velocity_);
  btVector3 angular = ToBullet(rigidbody.angularVelocity_);
  btVector3 oldCenter(0, 0, 0);
  const bool wasInWorld = body.inWorld;
  if (wasInWorld) {
    velocity = bt.getLinearVelocity();
    angular = bt.getAngularVelocity();
    oldCenter = bt.getCenterOfMassPosition();
    TakeOut(body);
  }
  const Transform& t = rigidbody.transform();
  // Comes first, because it sets `objectToBody` for the pose and `inertiaPerMass` for the
  // settings.
  bt.setCollisionShape(LayOutParts(body, rigidbody));
  // Bullet places a body by its centre of mass, so the object's pose is carried over to it.
  const btTransform pose = ToBullet(t.position(), t.rotation()) * body.objectToBody;
  bt.setWorldTransform(pose);
  bt.setInterpolationWorldTransform(pose);
  // Follows the new pose, since the inertia tensor it updates depends on the body's rotation.
  ApplySettings(body, rigidbody);
  // The centre of mass may have moved within the body: keep the motion of the material.
  if (wasInWorld)
    velocity += angular.cross(pose.getOrigin() - oldCenter);
  if (rigidbody.isKinematic_) {
    velocity.setZero();
    angular.setZero();
  }
  bt.setLinearVelocity(velocity);
  bt.setAngularVelocity(angular);
  bt.setInterpolationLinearVelocity(velocity);
  bt.setInterpolationAngularVelocity(angular);
  SetUpCcd(bt, !body.colliders.empty());
  body.moving = true;
  body.dynamic = !rigidbody.isKinematic_;
  body.trigger = false;
  bullet_.world().addRigidBody(&bt);
  body.inWorld = true;
  bt.activate(true);
  // Records the pose this layout was made for, so that a later change of the transform can be told
  // from it.
  body.seenChangeCount = t.changeCount();
  body.seenPosition = t.position();
  body.seenRotation = t.rotation();
  body.seenScale = t.lossyScale();
}

btCollisionShape* BodyPlacement::LayOutParts(PhysicsBody& body, Rigidbody& rigidbody) {
  btCompoundShape& compound = *body.compound;
  // Goes from the end because removing a child moves the last one into its place.
  for (int i = compound.getNumChildShapes() - 1; i >= 0; --i)
    compound.removeChildShapeByIndex(i);

  const Transform& t = rigidbody.transform();
  const glm::vec3 origin = t.position();
  const glm::quat toLocal = glm::inverse(t.rotation());
  parts_.clear();
  std::uint32_t layers = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < body.colliders.size(); ++i) {
    Collider* c = body.colliders[i].get();
    if (c == nullptr)
      continue;
    const Transform& ct = c->transform();
    const glm::vec3 scale = ct.lossyScale();
    btCollisionShape* shape = c->EnsureShape(scale);
    if (shape == nullptr) {
      // A part with nothing to collide (a convex collider without points) leaves the body.
      c->body_ = {};
      continue;
    }
    const int layer = c->gameObject().layer();
    TagShape(*shape, layers_, layer);
    // The part's pose relative to the Rigidbody, without scale: the shape and its offset have the
    // scale applied already.
    const btTransform relative =
        ToBullet(toLocal * (ct.position() - origin), toLocal * ct.rotation());
    const btTransform offset(btQuaternion::getIdentity(), ToBullet(c->ShapeOffset(scale)));
    parts_.push_back({shape, relative * offset, c->Volume(scale)});
    layers |= LayerBit(layer);
    c->seenSignature_ = ChainSignature(ct, &t);
    c->seenLayer_ = layer;
    // Closes the gaps left by dead or shapeless colliders. `kept` is never ahead of `i`, so no
    // entry is overwritten before it is read.
    body.colliders[kept++] = body.colliders[i];
  }
  body.colliders.resize(kept);
  body.soleSerial = kept == 1 ? body.part(0)->serial_ : 0;
  Rewatch(body);
  // A body without parts takes the layer of its own object.
  if (layers == 0)
    layers = LayerBit(rigidbody.gameObject().layer());
  body.layerBits = layers;
  body.collidesWith = layers_.CollidesWith(layers);

  if (parts_.empty()) {
    body.objectToBody.setIdentity();
    // Bullet reads a moment of zero as impossible to turn, so a body without a shape gets 1 per
    // unit of mass.
    body.inertiaPerMass.setValue(1.0f, 1.0f, 1.0f);
    return &compound;
  }
  if (parts_.size() == 1) {
    // A single part is used directly, without the compound around it; the body's frame is then the
    // shape's own.
    body.objectToBody = parts_.front().local;
    parts_.front().shape->calculateLocalInertia(1.0f, body.inertiaPerMass);
    return parts_.front().shape;
  }
  // Uniform density: each part's share of the mass is its share of the volume.
  float total = 0.0f;
  for (const Part& part : parts_)
    total += std::max(0.0f, part.volume);
  masses_.clear();
  for (const Part& part : parts_) {
    // Volumes 3 and 1 give shares of 0.75 and 0.25. The shares sum to 1, so the inertia comes out
    // per unit of mass and ApplySettings scales it. If no part has a volume, all share equally.
    masses_.push_back(total > 0.0f ? std::max(0.0f, part.volume) / total
                                   : 1.0f / static_cast<float>(parts_.size()));
    compound.addChildShape(part.local, part.shape);
  }
  btTransform principal;
  compound.calculatePrincipalAxisTransform(masses_.data(), principal, body.inertiaPerMass);
  const btTransform toPrincipal = principal.inverse();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    // Bullet expects the centre of mass at the origin and the principal axes along the frame, so
    // each child is expressed in that frame. The bounds are recalculated once, with the last
    // child.
    compound.updateChildTransform(static_cast<int>(i), toPrincipal * parts_[i].local,
                                  i + 1 == parts_.size());
  }
  body.objectToBody = principal;
  return &compound;
}

void BodyPlacement::ApplySettings(PhysicsBody& body, const Rigidbody& rigidbody) {
  btRigidBody& bt = *body.rigid();
  // Without this flag addRigidBody would replace the gravity set below with the world's.
  bt.setFlags(bt.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  bt.setDamping(0.0f, 0.0f);
  if (rigidbody.isKinematic_) {
    bt.setCollisionFlags(bt.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero mass is Bullet's infinite mass: contacts do not push a kinematic body.
    bt.setMassProps(0.0f, btVector3(0, 0, 0));
    bt.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    bt.setCollisionFlags(bt.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // An override of zero means none is given, and the inertia of the shapes is used.
    const btVector3 inertia = rigidbody.inertiaOverride_ != glm::vec3(0.0f)
                                  ? InBodyAxes(rigidbody.inertiaOverride_, body.objectToBody)
                                  : body.inertiaPerMass * rigidbody.mass_;
    bt.setMassProps(rigidbody.mass_, inertia);
    // Undoes the kinematic state, which would keep the body from ever sleeping. It has to be
    // forced, because setActivationState refuses to leave this state.
    if (bt.getActivationState() == DISABLE_DEACTIVATION)
      bt.forceActivationState(ACTIVE_TAG);
  }
  const bool falls = rigidbody.useGravity_ && !rigidbody.isKinematic_;
  // Bullet stores gravity as a force worked out from the current mass, so this follows
  // setMassProps.
  bt.setGravity(falls ? ToBullet(gravity_) : btVector3(0, 0, 0));
  bt.updateInertiaTensor();
}

void BodyPlacement::SettingsChanged(Rigidbody& rigidbody) {
  PhysicsBody* body = bodies_.Get(rigidbody.body_);
  if (body == nullptr)
    return;
  // The two flags are opposites after a rebuild, so equal values mean that `isKinematic_` has been
  // switched. Bullet sorts a body as it is added, so the switch needs a full rebuild.
  if (body->dynamic == rigidbody.isKinematic_) {
    // Made kinematic or dynamic: drawn where it is now, not slid there from the last step.
    rigidbody.transform().ClearStepMotion();
    RebuildRigid(*body);
    return;
  }
  ApplySettings(*body, rigidbody);
  // A sleeping body would not respond to the new settings until something else woke it.
  body->rigid()->activate(true);
}

void BodyPlacement::GravityChanged() {
  for (std::size_t i = 0; i < bodies_.slotCount(); ++i) {
    PhysicsBody* body = bodies_.AtSlot(i);
    if (body == nullptr || body->kind != BodyKind::Rigid)
      continue;
    ApplySettings(*body, *body->rigidbody.get());
    // Bodies at rest are woken, or they would stay where they are under the new gravity.
    body->rigid()->activate(true);
  }
}

// Applies the current layer matrix to bodies already in the world, whose masks were worked out
// when they were built.
void BodyPlacement::RefreshPairs() {
  for (std::size_t i = 0; i < bodies_.slotCount(); ++i) {
    PhysicsBody* body = bodies_.AtSlot(i);
    if (body == nullptr || !body->inWorld)
      continue;
    body->collidesWith = layers_.CollidesWith(body->layerBits);
    // Wakes the neighbours while the contacts still exist; refreshing the proxy discards the
    // pairs, and a body that may now fall through must be awake to do so.
    WakeTouching(*body->object);
    bullet_.world().refreshBroadphaseProxy(body->object.get());
    if (btRigidBody* rigid = body->rigid())
      rigid->activate(true);
  }
}

}  // namespace loftwing::engine

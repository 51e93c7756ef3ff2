/*
 * Owns the parts of the physics simulation and connects them to the components. Rigidbodies and
 * colliders register here and are passed to placement, joints to the joint set; these share the
 * body table and the Bullet world. FixedStep then drives sync, joints, Bullet and contacts in a
 * fixed order. Queries go to their own part once the trigger setting is resolved. A component's
 * pointer back to the world is set on registering and cleared on unregistering.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/physics/body_placement.h"
#include "engine/physics/body_sync.h"
#include "engine/physics/body_table.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/joint.h"
#include "engine/physics/joint_set.h"
#include "engine/physics/pair_filter.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/transform_watches.h"

namespace loftwing::engine {
namespace {

bool ValidLayer(int layer) {
  return layer >= 0 && layer < 32;
}

}  // namespace

// Members are built in the order the header declares them, each from parts already there, and
// destroyed in reverse. The pair filter and the queries keep references to the body table, so
// moving a declaration could leave a reference to a part not yet built or already gone.
PhysicsWorld::PhysicsWorld(const Time& time)
    : watches_(std::make_unique<TransformWatches>()),
      bodies_(std::make_unique<BodyTable>()),
      filter_(std::make_unique<PairFilter>(*bodies_)),
      bullet_(std::make_unique<BulletWorld>(*filter_)),
      joints_(std::make_unique<JointSet>(*bodies_, *bullet_)),
      placement_(std::make_unique<BodyPlacement>(*bodies_, *bullet_, *watches_, *joints_, layers_,
                                                 gravity_)),
      sync_(std::make_unique<BodySync>(*bodies_, *bullet_, *placement_, *watches_, time)),
      contacts_(std::make_unique<ContactTracker>(*bodies_, *bullet_)),
      queries_(std::make_unique<PhysicsQueries>(*bodies_, *bullet_)) {
  InstallPartFilter();
  bullet_->world().setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
  // Components outliving the world (they normally go first) must not reach back into it.
  joints_->DetachAll();
  for (std::size_t i = 0; i < bodies_->slotCount(); ++i) {
    if (PhysicsBody* body = bodies_->AtSlot(i); body != nullptr && body->kind == BodyKind::Rigid) {
      // A null world_ makes the rigidbody's later OnDisable and destructor skip Unregister, and
      // body() return null.
      if (Rigidbody* rigidbody = body->rigidbody.get()) {
        rigidbody->world_ = nullptr;
        rigidbody->body_ = {};
      }
    }
  }
  for (const Ref<Collider>& ref : colliders_) {
    if (Collider* collider = ref.get()) {
      collider->world_ = nullptr;
      collider->body_ = {};
    }
  }
  // Bodies still in the Bullet world leave it here, because bullet_ is destroyed before bodies_,
  // where their entries live.
  for (std::size_t i = 0; i < bodies_->slotCount(); ++i) {
    PhysicsBody* body = bodies_->AtSlot(i);
    if (body == nullptr || !body->inWorld)
      continue;
    if (btRigidBody* rigid = body->rigid()) {
      bullet_->world().removeRigidBody(rigid);
    } else {
      bullet_->world().removeCollisionObject(body->object.get());
    }
  }
}

PhysicsBody* PhysicsWorld::Find(BodyHandle handle) const {
  return bodies_->Get(handle);
}

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
  if (auto* world = runtime.GetSystem<PhysicsWorld>())
    return *world;
  return runtime.AddSystem<PhysicsWorld>(runtime.time());
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  bullet_->world().setGravity(ToBullet(gravity));
  // GravityChanged passes no value, so gravity_ and the Bullet world have to be up to date before
  // the call.
  placement_->GravityChanged();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  const bool valid = ValidLayer(layerA) && ValidLayer(layerB);
  LW_ASSERT(valid, "layers are 0 to 31");
  // Collide and ignore are opposites: for a pair that collides, ignoring makes both true and the
  // change goes on, while ignore false means nothing is to be done and spares the refresh of
  // pairs.
  if (!valid || layers_.Collide(layerA, layerB) != ignore)
    return;
  layers_.Set(layerA, layerB, !ignore);
  placement_->RefreshPairs();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  const bool valid = ValidLayer(layerA) && ValidLayer(layerB);
  LW_ASSERT(valid, "layers are 0 to 31");
  // An invalid layer that gets past the assert reads as not ignored, and the && keeps it from
  // indexing the matrix.
  return valid && !layers_.Collide(layerA, layerB);
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    case QueryTriggerInteraction::UseGlobal:
      break;
  }
  return queriesHitTriggers_;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) const {
  return queries_->Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers));
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::uint32_t layerMask, QueryTriggerInteraction triggers,
                             std::vector<RaycastHit>& hits) const {
  return queries_->RaycastAll(origin, direction, maxDistance, layerMask, HitsTriggers(triggers),
                              hits);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                QueryTriggerInteraction triggers,
                                std::vector<Ref<Collider>>& colliders) const {
  return queries_->OverlapSphere(center, radius, layerMask, HitsTriggers(triggers), colliders);
}

// A zero, negative or NaN step does nothing. Callbacks come last: contacts are collected before
// the first is dispatched, and by then sync and joints have finished their own work for the step.
void PhysicsWorld::FixedStep(float fixedDeltaTime) {
  if (!(fixedDeltaTime > 0.0f))
    return;
  sync_->BeforeStep(fixedDeltaTime);
  joints_->BeforeStep();
  // One step of exactly the fixed length: no sub-steps, no interpolation.
  bullet_->world().stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
  sync_->AfterStep(fixedDeltaTime);
  joints_->AfterStep();
  contacts_->Collect(sync_->step());
  contacts_->Dispatch();
  joints_->DispatchBreaks();
}

// world_ is set before placement runs and, in Unregister, cleared after it, because
// Rigidbody::body() finds nothing without it.
void PhysicsWorld::Register(Rigidbody& rigidbody) {
  rigidbody.world_ = this;
  placement_->Register(rigidbody);
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
  placement_->Unregister(rigidbody);
  rigidbody.world_ = nullptr;
}

void PhysicsWorld::SettingsChanged(Rigidbody& rigidbody) {
  placement_->SettingsChanged(rigidbody);
}

void PhysicsWorld::Register(Collider& collider) {
  collider.world_ = this;
  // Zero means not numbered yet. The first collider gets 1 and the next 2; registering the first
  // again leaves its 1.
  if (collider.serial_ == 0)
    collider.serial_ = ++nextSerial_;
  colliders_.emplace_back(collider);
  placement_->Register(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  placement_->Unregister(collider);
  Forget(collider);
  collider.world_ = nullptr;
}

// Matches by id and fills the gap with the last entry, so order is not kept: dropping A from A, B,
// C leaves C, B. A collider that is not in the list changes nothing.
void PhysicsWorld::Forget(const Collider& collider) {
  const ObjectId id = collider.objectId();
  auto it = std::find_if(colliders_.begin(), colliders_.end(),
                         [id](const Ref<Collider>& ref) { return ref.id() == id; });
  if (it == colliders_.end())
    return;
  *it = colliders_.back();
  colliders_.pop_back();
}

void PhysicsWorld::Register(Joint& joint) {
  joint.world_ = this;
  joints_->Register(joint);
}

void PhysicsWorld::Unregister(Joint& joint) {
  joints_->Unregister(joint);
  joint.world_ = nullptr;
}

void PhysicsWorld::JointChanged(Joint& joint) {
  joints_->Changed(joint);
}

btTypedConstraint* PhysicsWorld::JointConstraint(const Joint& joint) const {
  return joints_->ConstraintOf(joint);
}

void PhysicsWorld::Flag(BodyHandle body) {
  watches_->Flag(body);
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
  placement_->Place(collider);
}

}  // namespace loftwing::engine

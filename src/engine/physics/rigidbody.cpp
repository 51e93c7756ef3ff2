/*
 * Stands between scripts and the Bullet body the world keeps for this component. The Bullet body
 * is looked up by handle through body(), which can give null; velocity reads and writes then use
 * the component's own fields. Changed settings are handed to the world by SettingsChanged, while
 * forces and torques only add up in pending_ until a fixed step takes them.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/body_table.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace loftwing::engine {
namespace {

// Below this a body is treated as this heavy, so that inverse mass stays finite.
constexpr float kMinimumMass = 1e-7f;

}  // namespace

Rigidbody::~Rigidbody() {
  if (world_ != nullptr)
    world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Of(runtime()).Register(*this);
}

void Rigidbody::OnDisable() {
  if (world_ != nullptr)
    world_->Unregister(*this);
}

PhysicsBody* Rigidbody::body() const {
  return world_ != nullptr ? world_->Find(body_) : nullptr;
}

void Rigidbody::SettingsChanged() {
  if (world_ != nullptr)
    world_->SettingsChanged(*this);
}

void Rigidbody::setMass(float mass) {
  // NaN fails the comparison too, so it also ends as the minimum.
  mass_ = mass > kMinimumMass ? mass : kMinimumMass;
  SettingsChanged();
}

void Rigidbody::setUseGravity(bool use) {
  if (useGravity_ == use)
    return;
  useGravity_ = use;
  SettingsChanged();
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic)
    return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

glm::vec3 Rigidbody::velocity() const {
  const PhysicsBody* b = body();
  if (b == nullptr)
    return velocity_;
  const btRigidBody& bt = *b->rigid();
  // A sleeping body reads as still, whatever velocity Bullet holds for it.
  return bt.isActive() ? ToGlm(bt.getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
  const PhysicsBody* b = body();
  if (b == nullptr) {
    velocity_ = velocity;
    return;
  }
  b->rigid()->setLinearVelocity(ToBullet(velocity));
  // Writing a velocity does not wake a Bullet body; without this a sleeping one would stay put and
  // velocity() would still read zero.
  b->rigid()->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  const PhysicsBody* b = body();
  if (b == nullptr)
    return angularVelocity_;
  const btRigidBody& bt = *b->rigid();
  return bt.isActive() ? ToGlm(bt.getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(const glm::vec3& angularVelocity) {
  // Capped before the branch, so a spin stored for later obeys the limit just as a live one does.
  const btVector3 capped = CappedSpin(ToBullet(angularVelocity), maxAngularVelocity_);
  const PhysicsBody* b = body();
  if (b == nullptr) {
    angularVelocity_ = ToGlm(capped);
    return;
  }
  b->rigid()->setAngularVelocity(capped);
  b->rigid()->activate(true);
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  // The arm runs from the centre of mass, not the object's origin: a spin of (0, 2, 0) at an arm
  // of (1, 0, 0) adds (0, 0, -2) m/s.
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

glm::vec3 Rigidbody::centerOfMass() const {
  const PhysicsBody* b = body();
  return b != nullptr ? ToGlm(b->objectToBody.getOrigin()) : glm::vec3(0.0f);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  const PhysicsBody* b = body();
  if (b == nullptr)
    return transform().position();
  // Moved by a script since the last step, the body is still where Bullet left it: a push at a
  // point must turn it about the centre where the object now is.
  const Transform& t = transform();
  if (t.changeCount() != b->seenChangeCount)
    return t.position() + t.rotation() * ToGlm(b->objectToBody.getOrigin());
  return ToGlm(b->rigid()->getCenterOfMassPosition());
}

glm::vec3 Rigidbody::inertiaTensor() const {
  if (inertiaOverride_ != glm::vec3(0.0f))
    return inertiaOverride_;
  const PhysicsBody* b = body();
  // The colliders' inertia is kept per unit of mass, so a new mass shows here at once: 0.1 per kg
  // at 4 kg reads 0.4.
  return b != nullptr ? ToGlm(b->inertiaPerMass) * mass_ : glm::vec3(0.0f);
}

void Rigidbody::setInertiaTensor(const glm::vec3& inertia) {
  // Negative moments become 0. The override is dropped only when all three end at 0; (5, -1, 0) is
  // kept as (5, 0, 0).
  inertiaOverride_ = glm::max(inertia, glm::vec3(0.0f));
  SettingsChanged();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  // Each mode sums in its own slot, so the mode's value must stay below the array's four. Without
  // a body the sum is still kept and only the waking has no effect.
  pending_.linear[static_cast<std::size_t>(mode)] += force;
  pending_.any = true;
  WakeUp();
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
  AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  pending_.angular[static_cast<std::size_t>(mode)] += torque;
  pending_.any = true;
  WakeUp();
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
  AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                                   ForceMode mode) {
  AddForce(force, mode);
  // A force of (0, 0, 10) acting 2 m along +x from the centre gives a torque of (0, -20, 0).
  AddTorque(glm::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  const glm::vec3 center = worldCenterOfMass();
  const float distance = glm::length(center - position);
  if (radius > 0.0f && distance >= radius)
    return;
  // At 2.5 m of a 10 m radius, 0.75 of the force is left. The distance is to the real explosion
  // point; the lowered point below only turns the push.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  glm::vec3 direction = center - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float length = glm::length(direction);
  // With the centre on the lowered point there is no direction to normalise, so the push goes
  // straight up.
  direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
  const PhysicsBody* b = body();
  return b != nullptr && !isKinematic_ && !b->rigid()->isActive();
}

void Rigidbody::Sleep() {
  const PhysicsBody* b = body();
  if (b == nullptr || isKinematic_)
    return;
  btRigidBody& bt = *b->rigid();
  // Bullet keeps a sleeping body's velocities, so without clearing them it would move on at its
  // old speed once woken.
  bt.setLinearVelocity(btVector3(0, 0, 0));
  bt.setAngularVelocity(btVector3(0, 0, 0));
  bt.setActivationState(ISLAND_SLEEPING);
  // Bullet no longer has it awake; the next step still has to see it stopped.
  world_->Flag(body_);
  transform().ClearStepMotion();
}

void Rigidbody::WakeUp() {
  if (const PhysicsBody* b = body())
    b->rigid()->activate(true);
}

}  // namespace loftwing::engine

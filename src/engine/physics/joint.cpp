/*
 * Stores the joint's settings and reports its life and changes to the physics world, which owns
 * the constraint. Settings that shape the constraint go through SettingsChanged; while the joint
 * is unregistered they are just stored, to be read when it forms.
 */
#include "engine/physics/joint.h"

#include "engine/physics/joint_set.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace loftwing::engine {

Joint::~Joint() {
  if (world_ != nullptr)
    world_->Unregister(*this);
}

void Joint::OnEnable() {
  // Cleared before registering, since a joint marked broken is passed over when joints form.
  broken_ = false;
  PhysicsWorld::Of(runtime()).Register(*this);
}

void Joint::OnDisable() {
  if (world_ != nullptr)
    world_->Unregister(*this);
}

void Joint::SettingsChanged() {
  if (world_ != nullptr)
    world_->JointChanged(*this);
}

void Joint::LimitsChanged() const {
  if (btTypedConstraint* formed = constraint())
    ApplyLimits(*formed);
}

void Joint::setConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  // Kept beside the reference to tell "tied to the world" from "the connected body was destroyed";
  // both read as null.
  connected_ = body != nullptr;
  SettingsChanged();
}

void Joint::setAnchor(const glm::vec3& anchor) {
  anchor_ = anchor;
  SettingsChanged();
}

void Joint::setAxis(const glm::vec3& axis) {
  axis_ = axis;
  SettingsChanged();
}

void Joint::setConnectedAnchor(const glm::vec3& anchor) {
  connectedAnchor_ = anchor;
  autoConnectedAnchor_ = false;
  SettingsChanged();
}

void Joint::setAutoConfigureConnectedAnchor(bool automatic) {
  autoConnectedAnchor_ = automatic;
  SettingsChanged();
}

void Joint::setBreakForce(float newtons) {
  // Negative values and NaN become 0, where any force breaks the joint. It is compared after each
  // step, so nothing needs rebuilding.
  breakForce_ = newtons > 0.0f ? newtons : 0.0f;
}

void Joint::setEnableCollision(bool collide) {
  enableCollision_ = collide;
  SettingsChanged();
}

bool Joint::formed() const {
  return constraint() != nullptr;
}

btTypedConstraint* Joint::constraint() const {
  return world_ != nullptr ? world_->JointConstraint(*this) : nullptr;
}

}  // namespace loftwing::engine

#include "engine/physics/hinge_joint.h"

#include <btBulletDynamicsCommon.h>

#include <glm/trigonometric.hpp>

namespace loftwing::engine {
namespace {

// Bullet hinges about the frame's z axis; the joint's axis is its x.
const btTransform kXToZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));

}  // namespace

void HingeJoint::setUseLimits(bool use) {
  useLimits_ = use;
  LimitsChanged();
}

void HingeJoint::setLimits(const Limits& limits) {
  limits_ = limits;
  LimitsChanged();
}

float HingeJoint::angle() const {
  auto* hinge = static_cast<btHingeConstraint*>(constraint());
  return hinge != nullptr ? glm::degrees(hinge->getHingeAngle()) : 0.0f;
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& self,
                                                                btRigidBody& other,
                                                                const btTransform& inSelf,
                                                                const btTransform& inOther) const {
  auto hinge = std::make_unique<btHingeConstraint>(self, other, inSelf * kXToZ, inOther * kXToZ);
  return hinge;
}

void HingeJoint::ApplyLimits(btTypedConstraint& constraint) const {
  auto& hinge = static_cast<btHingeConstraint&>(constraint);
  if (useLimits_) {
    hinge.setLimit(glm::radians(limits_.min), glm::radians(limits_.max));
  } else {
    // A lower limit above the upper one leaves the hinge free.
    hinge.setLimit(1.0f, -1.0f);
  }
}

}  // namespace loftwing::engine

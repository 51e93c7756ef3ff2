/*
 * Makes a Bullet cone-twist constraint from the two joint frames and feeds it the limits in
 * radians. setLimits stores the new spans before LimitsChanged announces them.
 */
#include "engine/physics/cone_twist_joint.h"

#include <btBulletDynamicsCommon.h>

#include <glm/trigonometric.hpp>

namespace loftwing::engine {

void ConeTwistJoint::setLimits(const Limits& limits) {
  limits_ = limits;
  LimitsChanged();
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::CreateConstraint(
    btRigidBody& self, btRigidBody& other, const btTransform& inSelf,
    const btTransform& inOther) const {
  // Bullet twists about the frame's x axis, the joint's axis.
  auto cone = std::make_unique<btConeTwistConstraint>(self, other, inSelf, inOther);
  return cone;
}

void ConeTwistJoint::ApplyLimits(btTypedConstraint& constraint) const {
  // The cast relies on CreateConstraint making only this constraint type; 45 degrees goes in as
  // about 0.785.
  static_cast<btConeTwistConstraint&>(constraint)
      .setLimit(glm::radians(limits_.swingSpan1), glm::radians(limits_.swingSpan2),
                glm::radians(limits_.twistSpan));
}

}  // namespace loftwing::engine

/*
 * Makes the Bullet constraint that locks all six degrees of freedom, so the two frames given
 * define the pose held; there are no limits to apply afterwards.
 */
#include "engine/physics/fixed_joint.h"

#include <btBulletDynamicsCommon.h>

namespace loftwing::engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& self,
                                                                btRigidBody& other,
                                                                const btTransform& inSelf,
                                                                const btTransform& inOther) const {
  return std::make_unique<btFixedConstraint>(self, other, inSelf, inOther);
}

}  // namespace loftwing::engine

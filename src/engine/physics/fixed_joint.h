#pragma once
// Holds the connected body (or the world) fast in the pose the joint formed in: parts that move as
// one until the joint breaks.

#include "engine/physics/joint.h"

namespace loftwing::engine {

class FixedJoint final : public Joint {
 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& self, btRigidBody& other,
                                                      const btTransform& inSelf,
                                                      const btTransform& inOther) const override;
};

}  // namespace loftwing::engine

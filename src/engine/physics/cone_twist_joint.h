#pragma once
// A ball joint at the anchor (a shoulder, a hip): the connected body's axis may swing within a
// cone about the joint's axis and twist about it within a span, all in degrees either way of the
// pose the joint formed in.

#include "engine/physics/joint.h"

namespace loftwing::engine {

class ConeTwistJoint final : public Joint {
 public:
  struct Limits {
    float swingSpan1 = 45.0f;  // about the frame's z axis
    float swingSpan2 = 45.0f;  // about the frame's y axis
    float twistSpan = 30.0f;   // about the joint's axis
  };

  const Limits& limits() const { return limits_; }
  void setLimits(const Limits& limits);

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& self, btRigidBody& other,
                                                      const btTransform& inSelf,
                                                      const btTransform& inOther) const override;
  void ApplyLimits(btTypedConstraint& constraint) const override;

 private:
  Limits limits_;
};

}  // namespace loftwing::engine

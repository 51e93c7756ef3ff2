#pragma once
// A hinge through the anchor about the axis: the connected body turns freely about it, or within
// limits when they are on. The angle is the connected body's turn against this one, in degrees,
// 0 as the joint formed.

#include "engine/physics/joint.h"

namespace loftwing::engine {

class HingeJoint final : public Joint {
 public:
  struct Limits {
    float min = -45.0f;
    float max = 45.0f;
  };

  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool use);
  const Limits& limits() const { return limits_; }
  void setLimits(const Limits& limits);
  // Degrees now; 0 while the joint is not formed.
  float angle() const;

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& self, btRigidBody& other,
                                                      const btTransform& inSelf,
                                                      const btTransform& inOther) const override;
  void ApplyLimits(btTypedConstraint& constraint) const override;

 private:
  bool useLimits_ = false;
  Limits limits_;
};

}  // namespace loftwing::engine

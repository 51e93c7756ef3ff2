#pragma once
// Base of the joints that tie the rigid body on the joint's object to a connected body, or to a
// fixed point of the world when there is none. The joint forms at the next physics step from the
// poses the two have then: its anchor is a point in this object's frame, its axis a direction in
// it, and by default the connected body is held where it was relative to that anchor. A joint
// pulled by more than its break force (the force along its linear rows, newtons) breaks: it lets
// go, reads broken(), and the components of its object hear OnJointBreak after that step. It
// stays broken until it is switched off and on again. A joint whose body or connected body leaves
// the world (switched off, destroyed) goes slack and forms again if that body comes back.
//
// Bullet solves joints; the kinds differ in the constraint they make (hinge_joint.h,
// cone_twist_joint.h, fixed_joint.h).

#include <glm/glm.hpp>
#include <limits>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/fwd.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace loftwing::engine {

class Joint : public Component {
 public:
  static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

  ~Joint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  // nullptr ties the body to the world.
  void setConnectedBody(Rigidbody* body);
  const glm::vec3& anchor() const { return anchor_; }
  void setAnchor(const glm::vec3& anchor);
  const glm::vec3& axis() const { return axis_; }
  void setAxis(const glm::vec3& axis);
  // Where the joint sits on the connected body, in its object's frame (or in the world without
  // one). Unless set, it is taken from the poses when the joint forms.
  const glm::vec3& connectedAnchor() const { return connectedAnchor_; }
  void setConnectedAnchor(const glm::vec3& anchor);
  bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void setAutoConfigureConnectedAnchor(bool automatic);
  float breakForce() const { return breakForce_; }
  void setBreakForce(float newtons);
  // Whether the two bodies still collide with each other (not by default).
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool collide);

  bool broken() const { return broken_; }
  // Holding now: enabled, formed between bodies in the world, not broken.
  bool formed() const;
  // The force the joint put on its body in the last step it was solved (newtons, world axes).
  const glm::vec3& currentForce() const { return currentForce_; }

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Joint() = default;

  // The constraint between `self` (this object's body) and `other` (the connected body, or a
  // fixed body for the world), given the joint's frame in each body's own Bullet frame. The
  // frame's x axis runs along the joint's axis.
  virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& self, btRigidBody& other,
                                                              const btTransform& inSelf,
                                                              const btTransform& inOther) const = 0;
  // Settings a formed joint takes at once (limits): applied as it forms, and on LimitsChanged.
  virtual void ApplyLimits(btTypedConstraint& /*constraint*/) const {}
  void LimitsChanged() const;
  // Subclasses call this when a value that shapes the joint changes: it forms again at the next
  // step.
  void SettingsChanged();
  // The constraint while the joint is formed, for settings that apply at once (limits).
  btTypedConstraint* constraint() const;

 private:
  friend class JointSet;
  friend class PhysicsWorld;

  Ref<Rigidbody> connectedBody_;
  bool connected_ = false;  // a connected body was given (it may have been destroyed since)
  glm::vec3 anchor_{0.0f};
  glm::vec3 axis_{1.0f, 0.0f, 0.0f};
  glm::vec3 connectedAnchor_{0.0f};
  bool autoConnectedAnchor_ = true;
  float breakForce_ = kUnbreakable;
  bool enableCollision_ = false;
  bool broken_ = false;
  glm::vec3 currentForce_{0.0f};
  PhysicsWorld* world_ = nullptr;  // set while registered
};

}  // namespace loftwing::engine

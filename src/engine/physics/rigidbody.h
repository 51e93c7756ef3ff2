#pragma once
// A body moved by the physics world: its colliders (on its object and on children without a body of
// their own) form one shape whose centre of mass and inertia follow from their volumes. Each fixed
// step the world moves the body to its transform when a script moved the object, applies the forces
// summed since the last step (see force_mode.h), integrates, damps, and writes the pose back.
// Frames between steps draw it between its last two poses (Transform::renderedPosition); the
// transform itself holds the last step's pose.
//
// Damping is the engine's own, applied once per step of length dt after integration:
//   v <- v * max(0, 1 - drag * dt)        w <- w * max(0, 1 - angularDrag * dt)
// Bullet's damping stays off (its formula differs).
//
// A body's spin is capped at maxAngularVelocity (7 rad/s unless set, as mobile engines do): a hard
// knock or a large impulse torque on a light piece would otherwise send it whirling at hundreds of
// radians a second and rolling off across the ground. The cap holds when the summed forces act,
// after damping and on setAngularVelocity.
//
// A kinematic body is not moved by forces or contacts; it follows its transform and pushes dynamic
// bodies. A body at rest may sleep: its velocities then read zero, and forces, velocity writes,
// moving its transform and contacts with moving bodies wake it. A disabled body leaves the world
// and comes back at rest. Adding a Rigidbody to a child of a body breaks that child off: it keeps
// its world pose and moves on as it moved as a part (v + w x r, and the same spin).

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics/body_handle.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/fwd.h"

namespace loftwing::engine {

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float mass);
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  static constexpr float kDefaultMaxAngularVelocity = 7.0f;
  // Most angular speed, rad/s; below 0 reads as 0.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float speed) { maxAngularVelocity_ = speed < 0.0f ? 0.0f : speed; }

  // Velocity of the centre of mass in m/s, and angular velocity in rad/s, both in world axes.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& angularVelocity);
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

  // Centre of mass in the object's frame and in the world; principal moments of inertia (kg m^2).
  glm::vec3 centerOfMass() const;
  glm::vec3 worldCenterOfMass() const;
  glm::vec3 inertiaTensor() const;
  // Moments about the object's own axes to use instead of the ones the colliders' volumes give,
  // whatever the mass (a glider that must answer its controls alike with or without its wings);
  // zero returns to the colliders'. inertiaTensor() then reads them back as given.
  void setInertiaTensor(const glm::vec3& inertia);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // The force at a world point: the force on the centre of mass plus the torque it makes there.
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                          ForceMode mode = ForceMode::Force);
  // A push away from `position` on the centre of mass, falling off linearly to nothing at `radius`
  // (force * (1 - distance / radius); a radius of 0 reaches everywhere at full force). The push
  // direction is taken from a point `upwardsModifier` below the explosion, which lifts bodies.
  void AddExplosionForce(float force, const glm::vec3& position, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class BodyPlacement;
  friend class BodySync;
  friend class JointSet;

  // What AddForce and AddTorque summed since the last step, one slot per ForceMode.
  struct Accumulated {
    std::array<glm::vec3, 4> linear{};
    std::array<glm::vec3, 4> angular{};
    bool any = false;
  };

  PhysicsBody* body() const;
  void SettingsChanged();

  float mass_ = 1.0f;
  glm::vec3 inertiaOverride_{0.0f};
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = kDefaultMaxAngularVelocity;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  // Velocities given before the body is in the world.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  Accumulated pending_;
  PhysicsWorld* world_ = nullptr;
  BodyHandle body_;
};

}  // namespace loftwing::engine

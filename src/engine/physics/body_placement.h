#pragma once
// Puts colliders and rigid bodies into the Bullet world: a collider joins the compound of the
// nearest enabled Rigidbody above it, or gets a static or trigger object of its own. Changes of
// structure (a body or collider enabled or disabled, a shape or trigger flag changed, an object
// moved under another body) rebuild the entries they touch at once; none of this runs per step.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/body_table.h"
#include "engine/physics/fwd.h"

class btCollisionObject;
class btCollisionShape;

namespace loftwing::engine {

class BulletWorld;
class JointSet;
class LayerMatrix;
class TransformWatches;

// Sum of the change counters from `from` up to, not including, `stop` (the root when null): it
// rises whenever any of those transforms changes, so one number tells "something moved".
std::uint32_t ChainSignature(const Transform& from, const Transform* stop);

class BodyPlacement {
 public:
  BodyPlacement(BodyTable& bodies, BulletWorld& bullet, TransformWatches& watches, JointSet& joints,
                const LayerMatrix& layers, const glm::vec3& gravity);

  void Register(Rigidbody& rigidbody);
  void Unregister(Rigidbody& rigidbody);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  // Puts a registered collider where it belongs now, rebuilding what changed.
  void Place(Collider& collider);
  void RebuildRigid(PhysicsBody& body);
  // Mass, gravity and kinematic flag of a rigid body.
  void SettingsChanged(Rigidbody& rigidbody);
  void GravityChanged();
  // After the layer matrix changed: every pair is looked at again.
  void RefreshPairs();

  Rigidbody* FindBody(const Collider& collider) const;
  // Wakes the bodies touching `object`, which is about to move or leave: nothing may stay asleep
  // on ground that is no longer there.
  void WakeTouching(const btCollisionObject& object) const;

 private:
  struct Part {
    btCollisionShape* shape;
    btTransform local;
    float volume;
  };

  void Remove(Collider& collider);
  void Insert(Collider& collider, Rigidbody* target);
  void BuildOwn(PhysicsBody& body, Collider& collider);
  void DestroyBody(PhysicsBody& body);
  void TakeOut(PhysicsBody& body);
  btCollisionShape* LayOutParts(PhysicsBody& body, Rigidbody& rigidbody);
  void ApplySettings(PhysicsBody& body, const Rigidbody& rigidbody);
  // Watches the transforms the entry now reads, and only those.
  void Rewatch(PhysicsBody& body);
  void Unwatch(PhysicsBody& body);

  BodyTable& bodies_;
  BulletWorld& bullet_;
  TransformWatches& watches_;
  JointSet& joints_;
  const LayerMatrix& layers_;
  const glm::vec3& gravity_;
  std::vector<Part> parts_;
  std::vector<float> masses_;
};

}  // namespace loftwing::engine

#pragma once
// The per-step exchange between transforms and Bullet bodies. Before the step: structure changes
// found on transforms (reparenting, layers, scale), moved transforms taken into the bodies
// (kinematic bodies always follow theirs), and the summed forces turned into velocity changes.
// After it: the engine's damping, then poses written back, parents before children. Allocates
// nothing once its buffers have grown to the scene.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/body_table.h"
#include "engine/physics/fwd.h"

namespace loftwing::engine {

class BodyPlacement;
class BulletWorld;

class BodySync {
 public:
  BodySync(BodyTable& bodies, BulletWorld& bullet, BodyPlacement& placement);

  void BeforeStep(float dt);
  void AfterStep(float dt);

 private:
  void CheckParts(const PhysicsBody& body, const Rigidbody& rigidbody);
  void FollowTransform(PhysicsBody& body, const Rigidbody& rigidbody);
  void FollowCollider(PhysicsBody& body, Collider& collider);
  static void ApplyForces(PhysicsBody& body, Rigidbody& rigidbody, float dt);
  static void WriteBack(PhysicsBody& body, const Rigidbody& rigidbody);

  BodyTable& bodies_;
  BulletWorld& bullet_;
  BodyPlacement& placement_;
  std::vector<Ref<Collider>> replace_;
  std::vector<BodyHandle> rebuild_;
  std::vector<std::pair<int, std::uint32_t>> writeOrder_;  // (depth, slot)
};

}  // namespace loftwing::engine

#pragma once
// The per-step exchange between transforms and Bullet bodies, touching only the entries that need
// it: those whose watched transforms changed (a script moved, reparented or relayered them), the
// bodies Bullet has awake, and triggers riding on awake bodies. Before the step: structure changes
// found on those transforms (reparenting, layers, scale), moved transforms taken into the bodies
// (kinematic bodies follow theirs), and the summed forces turned into velocity changes. After it:
// the engine's damping, then poses written back, parents before children, each with the pose it
// left so that it is drawn between the two. Bodies at rest cost nothing. Allocates nothing once
// its buffers have grown to the scene.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/body_table.h"
#include "engine/physics/fwd.h"

namespace loftwing::engine {

class BodyPlacement;
class BulletWorld;
class Time;
class TransformWatches;

class BodySync {
 public:
  BodySync(BodyTable& bodies, BulletWorld& bullet, BodyPlacement& placement,
           TransformWatches& watches, const Time& time);

  void BeforeStep(float dt);
  void AfterStep(float dt);
  // Steps so far; a body's writtenStep tells whether it took part in the last one.
  std::uint64_t step() const { return step_; }

 private:
  // Takes an entry up for this step once; false when it already was.
  bool List(PhysicsBody& body);
  void ListRiders();
  void CheckParts(const PhysicsBody& body, const Rigidbody& rigidbody);
  void FollowTransform(PhysicsBody& body, const Rigidbody& rigidbody);
  void FollowCollider(PhysicsBody& body, Collider& collider);
  static void ApplyForces(PhysicsBody& body, Rigidbody& rigidbody, float dt);
  void WriteBack(PhysicsBody& body, const Rigidbody& rigidbody) const;

  BodyTable& bodies_;
  BulletWorld& bullet_;
  BodyPlacement& placement_;
  TransformWatches& watches_;
  const Time& time_;
  std::uint64_t step_ = 0;
  // Slots taken up this step, and the bodies that were awake or flagged as it began.
  std::vector<std::uint32_t> listed_;
  std::vector<std::uint32_t> stepping_;
  // Triggers that ride with a body, found again whenever the table's entries change.
  std::vector<std::uint32_t> riders_;
  std::uint64_t ridersVersion_ = ~std::uint64_t{0};
  std::vector<Ref<Collider>> replace_;
  std::vector<BodyHandle> rebuild_;
  std::vector<std::pair<int, std::uint32_t>> writeOrder_;  // (depth, slot)
};

}  // namespace loftwing::engine

#pragma once
// The pilot figure's ragdoll: a torso and a head, each a bone with a collider. Standing, the bones
// ride in the glider as parts of its body; falling, each becomes a rigid body of its own, moving
// on as it moved, with the head held on the torso by a ball joint at the neck. Every bone reports
// its collisions to the figure's CharacterController.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/fwd.h"

namespace loftwing::game {

class Ragdoll : public engine::Component {
 public:
  static constexpr float kTorsoMass = 0.5f;
  static constexpr float kHeadMass = 0.2f;

  // Gives the figure on `figure` its bones, from the pieces it was built of: the first piece is
  // the torso, the others make the head. False when the figure has no pieces to make them of.
  static bool Rig(engine::GameObject& figure);

  bool falling() const { return falling_; }
  // Lets the bones fall: the figure moves under `looseUnder` (the root when null) where it is, and
  // each bone moves on as its carrier moved it, the head joined to the torso at the neck.
  void SetFalling(engine::Transform* looseUnder);

  engine::Ref<engine::GameObject> torso;
  engine::Ref<engine::GameObject> head;

 private:
  bool falling_ = false;
};

// One bone of a ragdoll: passes its collisions on to the figure's CharacterController.
class RagdollBone : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace loftwing::game

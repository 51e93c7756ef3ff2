#pragma once
// Turns collisions into the actions wired into its lists: an accepted enter needs an impulse whose
// squared length is over `minActivationMagnitude`, and leaves `impactParticle` at the first contact
// point, turned along the collision's relative velocity.

#include <string>

#include "game/pickups/contact_listener.h"

namespace loftwing::game {

class CollisionEventListener : public ContactListener {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  float minActivationMagnitude = 0.0f;
  // A template; none when empty.
  std::string impactParticle;
};

}  // namespace loftwing::game

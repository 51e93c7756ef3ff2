/*
 * Filters collisions through the shared Accepts test, fires the wired lists and, on a hard enough
 * enter, places an impact effect.
 */
#include "game/pickups/collision_event_listener.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/physics/collision.h"

namespace loftwing::game {

void CollisionEventListener::OnCollisionEnter(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject();
  if (other == nullptr || !Accepts(*other))
    return;
  const glm::vec3 impulse = collision.impulse();
  // Both sides are squared: with a limit of 4, an impulse of length 2 is refused and one of length
  // 3 (9) passes.
  if (glm::dot(impulse, impulse) <= minActivationMagnitude)
    return;
  FireAll(onCollisionEnter);
  engine::Templates& templates = runtime().templates();
  if (impactParticle.empty() || !templates.IsRegistered(impactParticle) ||
      collision.contactCount() == 0) {
    return;
  }
  if (engine::GameObject* impact = templates.Instantiate(impactParticle)) {
    impact->transform().SetPosition(collision.GetContact(0).point);
    const glm::vec3 along = collision.relativeVelocity();
    // Without relative velocity there is no direction to face, so the impact keeps its own
    // rotation.
    if (glm::dot(along, along) > 0.0f)
      impact->transform().LookAt(impact->transform().position() + along);
  }
}

// No impulse test here: an exit can fire although its enter was too weak.
void CollisionEventListener::OnCollisionExit(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject();
  if (other != nullptr && Accepts(*other))
    FireAll(oCollisionExit);
}

}  // namespace loftwing::game

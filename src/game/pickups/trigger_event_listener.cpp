/*
 * Passes trigger contacts through the shared Accepts test and fires the enter or exit list; no
 * impulse is asked for. Two further actions are there for callbacks.
 */
#include "game/pickups/trigger_event_listener.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"

namespace loftwing::game {

void TriggerEventListener::OnTriggerEnter(engine::Collider& other) {
  if (Accepts(other.gameObject()))
    FireAll(onCollisionEnter);
}

void TriggerEventListener::OnTriggerExit(engine::Collider& other) {
  if (Accepts(other.gameObject()))
    FireAll(oCollisionExit);
}

void TriggerEventListener::DisableAnimation() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>())
    animator->setEnabled(false);
}

// Destroys the object it is given, which need not be the listener's own.
void TriggerEventListener::DestroyObject(engine::GameObject& object) {
  runtime().Destroy(object);
}

}  // namespace loftwing::game

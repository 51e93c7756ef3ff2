/*
 * Announces that an object has caught fire and leaves an effect where something strikes it; the
 * heat and already-burning checks are made by HeatSource::Heat before it calls setBurning.
 */
#include "game/world/hazards/flammable.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collision.h"
#include "game/framework/events/event_manager.h"
#include "game/world/effects/spawned_effect.h"

namespace loftwing::game {

void Flammable::setBurning(bool value) {
  if (!value)
    return;
  // Sent before the flag changes, so a listener called here still reads Burning() as false.
  EventManager::TriggerEvent(ON_BURNING, EventParam({.paramObj = &gameObject()}));
  burning = true;
}

void Flammable::OnCollisionEnter(const engine::Collision& collision) {
  if (impactParticleTemplate.empty() || collision.contactCount() == 0)
    return;
  engine::GameObject* impact =
      SpawnEffect(runtime(), impactParticleTemplate, collision.GetContact(0).point,
                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
  if (impact != nullptr)
    impact->transform().SetLocalScale(impact->transform().localScale() * impactScaleMultiplier);
}

}  // namespace loftwing::game

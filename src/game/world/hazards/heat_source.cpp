/*
 * Passes fire on by two routes, one look round after lighting and the trigger afterwards, which
 * both end in Heat. Heat decides whether the object catches, marks it burning and puts a fire on
 * it.
 */
#include "game/world/hazards/heat_source.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/framework/log/logger.h"
#include "game/world/hazards/flammable.h"

namespace loftwing::game {
namespace {

Flammable* FlammableOf(const engine::Collider& collider) {
  // Searches upwards too, so a collider on a child part lights the flammable object it belongs to.
  return collider.gameObject().GetComponentInParent<Flammable>();
}

}  // namespace

void HeatSource::Start() {
  StartRoutine(LightNeighbours());
}

engine::Routine HeatSource::LightNeighbours() {
  co_await engine::WaitForFixedUpdate();
  engine::PhysicsWorld::Of(runtime()).OverlapSphere(
      transform().position(), reach, engine::kAllLayers, engine::QueryTriggerInteraction::Collide,
      found_);
  for (const engine::Ref<engine::Collider>& collider : found_) {
    if (const engine::Collider* live = collider.get()) {
      if (Flammable* flammable = FlammableOf(*live))
        Heat(*flammable);
    }
  }
  found_.clear();
}

void HeatSource::OnTriggerEnter(engine::Collider& other) {
  if (Flammable* flammable = FlammableOf(other))
    Heat(*flammable);
}

void HeatSource::Heat(Flammable& flammable) {
  // Heat equal to the requirement is enough. An object with several colliders is lit by the first
  // and turned away here for the rest.
  if (flammable.Burning() || heat < flammable.requiredHeat)
    return;
  // Marked before the fire is made, so that the new flame, which sits on this object, finds it
  // burning and doesn't light it again.
  flammable.setBurning(true);
  const bool ownFire = !flammable.heatSourceTemplate.empty();
  const std::string& fire = ownFire ? flammable.heatSourceTemplate : copyTemplate;
  if (fire.empty()) {
    Logger::LogWarning("HeatSource", flammable.gameObject().name() +
                                         " burns with no fire to show: neither it nor the flame "
                                         "that lit it names a template");
    return;
  }
  engine::GameObject* copy = runtime().templates().Instantiate(fire, &flammable.transform());
  if (copy == nullptr)
    return;
  const engine::GameObject* origin = flammable.heatSourceOrigin.get();
  // No rotation, so the fire stands upright even on a tilted object.
  copy->transform().SetPositionAndRotation(
      (origin != nullptr ? *origin : flammable.gameObject()).transform().position(),
      glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Only a copied flame takes on this one's heat; an object's own fire keeps what its template
  // gave it.
  if (!ownFire) {
    if (HeatSource* copied = copy->GetComponent<HeatSource>())
      copied->heat = heat;
  }
}

}  // namespace loftwing::game

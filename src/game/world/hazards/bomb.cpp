/*
 * Turns a first touch into one blast. Trigger and collision callbacks both end in Touched, which
 * filters by layer and calls Explode. That shows the effect, asks for the bomb's destruction, then
 * gathers the colliders around it and reports each distinct object once, with events and a push.
 */
#include "game/world/hazards/bomb.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/world/effects/camera_shake.h"
#include "game/world/effects/spawned_effect.h"

namespace loftwing::game {
namespace {

constexpr engine::ShakeSettings kBlastShake{
    .duration = 1.0f, .strength = glm::vec3(0.2f), .vibrato = 2, .randomness = 20.0f};

// What the blast reaches of a collider: the body it belongs to, else its own object, so that the
// parts of one glider are one object.
engine::GameObject& ObjectOf(const engine::Collider& collider) {
  if (engine::Rigidbody* body = collider.attachedRigidbody())
    return body->gameObject();
  return collider.gameObject();
}

}  // namespace

float Bomb::PushAt(float explosionForce, float explosionRadius, float distance) {
  // A radius of zero or less returns here too, which keeps the division below from dividing by
  // zero.
  if (explosionRadius <= 0.0f || distance >= explosionRadius)
    return 0.0f;
  // With force 12 and radius 7, a body at 3.5 metres takes 12 * (1 - 0.5) = 6. A negative distance
  // counts as 0, so the result never exceeds the full force.
  return explosionForce * (1.0f - std::max(distance, 0.0f) / explosionRadius);
}

void Bomb::OnTriggerEnter(engine::Collider& other) {
  Touched(other.gameObject());
}

void Bomb::OnCollisionEnter(const engine::Collision& collision) {
  if (const engine::GameObject* other = collision.gameObject())
    Touched(*other);
}

void Bomb::Touched(const engine::GameObject& other) {
  if ((detonateMask & engine::LayerBit(other.layer())) != 0)
    Explode();
}

void Bomb::Explode() {
  // Every collider of a glider touches the bomb in the same step: the first sets it off.
  if (exploded_)
    return;
  // Set before any effect or event, so that a listener that calls Explode again gets nothing.
  exploded_ = true;
  ShowExplosion();
  // The object lasts until the end of the frame, so its transform can still be read below and in
  // Report.
  runtime().Destroy(gameObject());

  const glm::vec3 centre = transform().position();
  engine::PhysicsWorld::Of(runtime()).OverlapSphere(centre, explosionRadius, damageTriggerMask,
                                                    engine::QueryTriggerInteraction::UseGlobal,
                                                    found_);
  reported_.clear();
  for (const engine::Ref<engine::Collider>& collider : found_) {
    const engine::Collider* live = collider.get();
    // Each reference is resolved on its own turn, since listeners called by an earlier Report may
    // have changed the scene.
    if (live == nullptr)
      continue;
    engine::GameObject& object = ObjectOf(*live);
    // Two colliders of one body give the same object from ObjectOf, so the second is dropped here
    // and the glider isn't pushed twice.
    if (std::find(reported_.begin(), reported_.end(), engine::Ref<engine::GameObject>(&object)) !=
        reported_.end())
      continue;
    // Only an object whose centre lies inside counts, not one that merely reaches in.
    const float distance = glm::distance(object.transform().position(), centre);
    if (distance >= explosionRadius)
      continue;
    reported_.emplace_back(&object);
    Report(object, distance);
  }
  found_.clear();
}

void Bomb::ShowExplosion() {
  if (SoundManager::Exists())
    SoundManager::Instance()->Play(kExplosionSound);
  if (explosionParticleTemplate.empty())
    return;
  // Beside the bomb, so that it goes with the course the bomb was part of.
  engine::GameObject* explosion =
      SpawnEffect(runtime(), explosionParticleTemplate, transform().position(),
                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform().parent());
  if (explosion != nullptr) {
    // The template is drawn for a radius of one: radius 7 with multiplier 0.6 enlarges its own
    // scale 4.2 times.
    explosion->transform().SetLocalScale(explosion->transform().localScale() * explosionRadius *
                                         explosionScaleMultiplier);
  }
}

// Runs once per object reached, so a blast that reaches nothing shakes no camera and sends neither
// event.
void Bomb::Report(engine::GameObject& object, float distance) {
  CameraShake::ShakeMain(kBlastShake);
  EventManager::TriggerEvent(BOMB_EVENTS::BOMB_EXPLODED, EventParam());
  EventManager::TriggerEvent(
      BOMB_EVENTS::BOMB_EXPLODED_NEARBY,
      EventParam({.paramObj = &object,
                  .paramDictionary = {{BOMB_PARAMETERS::DAMAGE, damage},
                                      {BOMB_PARAMETERS::EXPLOSION_FORCE, explosionForce},
                                      {BOMB_PARAMETERS::EXPLOSION_RADIUS, explosionRadius}}}));
  engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>();
  // An object without a body has had its events by now and only misses the push.
  if (body == nullptr)
    return;
  const glm::vec3 away = object.transform().position() - transform().position();
  // An object right at the centre has no direction to be pushed in and can't be normalised, so it
  // goes straight up.
  const glm::vec3 direction = glm::length(away) > 1e-4f ? glm::normalize(away) : glm::vec3(0, 1, 0);
  body->AddForce(direction * PushAt(explosionForce, explosionRadius, distance),
                 engine::ForceMode::Impulse);
}

}  // namespace loftwing::game

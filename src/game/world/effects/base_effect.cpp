/*
 * Gathers the particle systems under an object once, when it wakes, and drives them as a group.
 * The flying variant adds a rigid body that carries the object from one place towards another. Its
 * Start finds that body and hides the object, so moves belong after Start.
 */
#include "game/world/effects/base_effect.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void BaseEffect::Awake() {
  std::vector<engine::ParticleSystem*> found;
  gameObject().GetComponentsInChildren(found, true);
  for (engine::ParticleSystem* particles : found)
    system_.emplace_back(particles);
}

// Colours the first system found and leaves the others alone. Both start colours get the same
// value, so there is no range between them.
void BaseEffect::setColor(const engine::Color& color) {
  if (!system_.empty() && system_.front()) {
    system_.front()->main.startColor = color;
    system_.front()->main.startColorAlt = color;
  }
}

void BaseEffect::setColors(const engine::Color& from, const engine::Color& to) {
  setColor(glm::mix(from, to, runtime().random().Value()));
}

void BaseEffect::play() {
  gameObject().SetActive(true);
  for (const engine::Ref<engine::ParticleSystem>& particles : system_) {
    if (particles)
      particles->Play();
  }
}

// Hides the object too, whereas pause leaves it active.
void BaseEffect::stop() {
  gameObject().SetActive(false);
  for (const engine::Ref<engine::ParticleSystem>& particles : system_) {
    if (particles)
      particles->Stop();
  }
}

void BaseEffect::pause() {
  for (const engine::Ref<engine::ParticleSystem>& particles : system_) {
    if (particles)
      particles->Pause();
  }
}

void ParticleEffect::Start() {
  rb_ = gameObject().GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rb_.get())
    body->setUseGravity(false);
  gameObject().SetActive(false);
}

void ParticleEffect::setPositionTo(engine::GameObject& target) {
  gameObject().SetActive(true);
  transform().SetPosition(target.transform().position());
  transform().SetParent(target.transform().parent(), false);
}

void ParticleEffect::move(engine::GameObject& start, engine::GameObject& end) {
  move(start.transform(), end.transform());
}

// Sets the velocity once and does not stop the body at the end point. From (0, 0) to (3, 4) at
// speed 8 it is (4.8, 6.4, 0). Equal points give zero, which avoids dividing by a zero length;
// without a body the effect just plays at the start.
void ParticleEffect::move(engine::Transform& start, engine::Transform& end) {
  play();
  transform().SetPosition(start.position());
  transform().SetParent(start.parent());
  engine::Rigidbody* body = rb_.get();
  if (body == nullptr)
    return;
  glm::vec3 towards = end.position() - transform().position();
  towards.z = 0.0f;
  const float length = glm::length(towards);
  body->setVelocity(length > 0.0f ? towards / length * moveSpeed : glm::vec3(0.0f));
}

void ParticleEffect::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (other == nullptr)
    return;
  Logger::Log("ParticleEffect", "hitttt" + other->name());
  if (hitListener)
    hitListener(*other);
}

// Trigger overlaps are only logged; hitListener is called for collisions alone.
void ParticleEffect::OnTriggerEnter(engine::Collider& /*other*/) {
  Logger::Log("ParticleEffect", "hitt222");
}

}  // namespace loftwing::game

/*
 * Turns the particle system's collision callback into splats: Start switches collision on and
 * subscribes, and each callback fetches the hits and makes one splat per hit. The layer counter
 * carries over between callbacks, so stacking order holds across bursts.
 */
#include "game/world/effects/splat_particle.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "game/world/effects/splat_sprite.h"

namespace loftwing::game {

void SplatParticle::Start() {
  if (engine::ParticleSystem* particles = splatParticles.get()) {
    particles->collision.enabled = true;
    particles->onParticleCollision = [this](const std::vector<engine::ParticleCollisionEvent>&) {
      OnParticleCollision();
    };
  }
}

void SplatParticle::OnParticleCollision() {
  splatParticles->GetCollisionEvents(collisionEvents_);
  engine::Random& random = runtime().random();
  for (const engine::ParticleCollisionEvent& hit : collisionEvents_) {
    engine::GameObject* splat = runtime().templates().Instantiate(splatTemplate, &transform());
    SplatSprite* sprite = splat != nullptr ? splat->GetComponent<SplatSprite>() : nullptr;
    if (sprite == nullptr)
      continue;
    if (!colors_.empty())
      sprite->SetColor(
          colors_[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors_.size())))]);
    // Must be set before Initialise, which turns it into the lift: order 0 gives 0.01, order -1
    // gives 0.00995.
    sprite->sortingOrder = numberOfLayer_;
    sprite->Initialise(hit.intersection, hit.normal);
    --numberOfLayer_;
  }
}

}  // namespace loftwing::game

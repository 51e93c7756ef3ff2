/*
 * Runs the two kinds of trail through the same cycle: follow an object, stop following, wait for
 * the rest to fade, park. Play starts the following, and the manager then assigns the object.
 * StopFollowing only begins the fade; Update notices its end and switches the copy off, so the
 * copy must stay active until then.
 */
#include "game/world/effects/orv_trail_effects.h"

#include "engine/core/runtime.h"

namespace loftwing::game {
namespace {

// Moves `effect` onto its object while it follows; false once that object is gone.
bool Follow(engine::Component& effect, const engine::Ref<engine::GameObject>& assigned) {
  const engine::GameObject* target = assigned.get();
  // An object already marked for destruction can still be reached, so it is checked for
  // separately.
  if (target == nullptr || target->destroyRequested())
    return false;
  effect.transform().SetPosition(target->transform().position());
  return true;
}

}  // namespace

void OrvTrailEffect::SetEffect(int effectIndex, std::string effectName,
                               OrvEffectManager* effectManager) {
  effectType_ = OrvEffectTypes::Trail;
  OrvBaseEffect::SetEffect(effectIndex, std::move(effectName), effectManager);
}

void OrvTrailEffect::Play() {
  // A copy may be taken over while fading; a flag left set could park it during its new play.
  calculateParticleCount = false;
  if (engine::ParticleSystem* particles = system())
    particles->Clear();
  OrvBaseEffect::Play();
  isFollow = true;
}

void OrvTrailEffect::StopFollowing() {
  assignedObj = {};
  isFollow = false;
  calculateParticleCount = true;
  if (engine::ParticleSystem* particles = system())
    particles->Stop();
}

void OrvTrailEffect::Update() {
  if (isFollow && !Follow(*this, assignedObj))
    StopFollowing();
  const engine::ParticleSystem* particles = system();
  // Follows the check above in the same update, so a trail with no particles left parks at once,
  // as does one without a particle system.
  if (calculateParticleCount && (particles == nullptr || particles->particleCount() <= 0)) {
    calculateParticleCount = false;
    Park();
  }
}

void OrvTrailRend::SetEffect(int effectIndex, std::string effectName,
                             OrvEffectManager* effectManager) {
  trailRend = gameObject().GetComponent<engine::TrailRenderer>();
  effectType_ = OrvEffectTypes::TrailRenderer;
  OrvBaseEffect::SetEffect(effectIndex, std::move(effectName), effectManager);
}

void OrvTrailRend::Play() {
  calculateTime = false;
  time = 0.0f;
  if (engine::TrailRenderer* line = trailRend.get()) {
    // Wipes the points of the previous use, so no line is drawn from there to the new place.
    line->Clear();
    line->emitting = true;
  }
  OrvBaseEffect::Play();
  isFollow = true;
}

void OrvTrailRend::PaintEffect(const engine::Color& color) {
  OrvBaseEffect::PaintEffect(color);
  if (engine::TrailRenderer* line = trailRend.get()) {
    line->startColor = color;
    line->endColor = color;
  }
}

void OrvTrailRend::StopFollowing() {
  assignedObj = {};
  isFollow = false;
  calculateTime = true;
  if (engine::TrailRenderer* line = trailRend.get())
    line->emitting = false;
}

void OrvTrailRend::Update() {
  if (isFollow && !Follow(*this, assignedObj))
    StopFollowing();
  if (!calculateTime)
    return;
  time += runtime().time().deltaTime();
  const engine::TrailRenderer* line = trailRend.get();
  // A line has no particles to count, so elapsed time decides: with a duration of 0.6 seconds, it
  // parks after about 36 frames at 60 a second.
  if (line == nullptr || time >= line->time) {
    calculateTime = false;
    time = 0.0f;
    Park();
  }
}

}  // namespace loftwing::game

/*
 * Holds what pooled effects share: their identity within a pool, playing, painting and parking.
 * SetEffect must come first, as it finds the particle system the other methods use; an effect
 * without one skips those steps. When a particle copy's system stops, it sends EFFECT_STOPPED, and
 * the manager answers by calling Stop, which parks it.
 */
#include "game/world/effects/orv_base_effect.h"

#include "engine/core/game_object.h"
#include "game/framework/events/event_manager.h"
#include "game/world/effects/orv_effect_manager.h"

namespace loftwing::game {

void OrvBaseEffect::SetEffect(int effectIndex, std::string effectName,
                              OrvEffectManager* effectManager) {
  effectManager_ = effectManager;
  effectIndex_ = effectIndex;
  effectName_ = std::move(effectName);
  system_ = gameObject().GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* particles = system_.get())
    particles->main.stopAction = engine::ParticleSystem::StopAction::Callback;
}

void OrvBaseEffect::Play() {
  if (engine::ParticleSystem* particles = system_.get())
    particles->Play();
}

// A parked copy keeps no particles, so that its next play starts clean.
void OrvBaseEffect::Stop() {
  if (engine::ParticleSystem* particles = system_.get())
    particles->Stop(engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
  Park();
}

void OrvBaseEffect::PaintEffect(const engine::Color& color) {
  if (engine::ParticleSystem* particles = system_.get()) {
    // Both colours are set, so no mix with the template's second colour remains.
    particles->main.startColor = color;
    particles->main.startColorAlt = color;
  }
}

void OrvBaseEffect::Park() {
  transform().SetPosition(glm::vec3(0.0f));
  transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  gameObject().SetActive(false);
}

void OrvParticleEffect::SetEffect(int effectIndex, std::string effectName,
                                  OrvEffectManager* effectManager) {
  effectType_ = OrvEffectTypes::Particle;
  // Runs before the callback is set, because it fills in the system, index and name used below.
  OrvBaseEffect::SetEffect(effectIndex, std::move(effectName), effectManager);
  if (engine::ParticleSystem* particles = system()) {
    particles->onStopped = [this] {
      EventManager::TriggerEvent(
          OrvEffectManager::Events::EFFECT_STOPPED,
          EventParam({.paramInt = this->effectIndex(), .paramStr = this->effectName()}));
    };
  }
}

}  // namespace loftwing::game

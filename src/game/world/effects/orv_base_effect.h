#pragma once
// A pooled copy of an effect, as the effect manager hands it out: played where an event says,
// stopped and parked at the origin when it ends. OrvParticleEffect reports the end of its particles
// so the manager can park it; the trail kinds (orv_trail_effects.h) park themselves.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/render/particle_system.h"
#include "game/world/effects/orv_effect_model.h"

namespace loftwing::game {

class OrvEffectManager;

class OrvBaseEffect : public engine::Component {
 public:
  virtual void SetEffect(int effectIndex, std::string effectName, OrvEffectManager* effectManager);
  virtual void Play();
  virtual void Stop();
  virtual void PaintEffect(const engine::Color& color);

  OrvEffectManager* effectManager() const { return effectManager_; }
  OrvEffectTypes effectType() const { return effectType_; }
  int effectIndex() const { return effectIndex_; }
  const std::string& effectName() const { return effectName_; }
  engine::ParticleSystem* system() const { return system_.get(); }

 protected:
  // Back at the origin, unturned and switched off: how a copy waits in its pool.
  void Park();

  OrvEffectTypes effectType_ = OrvEffectTypes::Particle;

 private:
  OrvEffectManager* effectManager_ = nullptr;
  int effectIndex_ = 0;
  std::string effectName_;
  engine::Ref<engine::ParticleSystem> system_;
};

class OrvParticleEffect : public OrvBaseEffect {
 public:
  void SetEffect(int effectIndex, std::string effectName, OrvEffectManager* effectManager) override;
};

}  // namespace loftwing::game

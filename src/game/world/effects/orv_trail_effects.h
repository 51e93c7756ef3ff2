#pragma once
// Pooled trails that follow an object while it moves: a trail of particles (OrvTrailEffect) and a
// line trail (OrvTrailRend). When told to stop following, or when the object they follow is gone,
// they stay where they are until their last particle has faded or their line's duration has
// passed, then park themselves. Every play starts from a clean trail.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"
#include "game/world/effects/orv_base_effect.h"

namespace loftwing::game {

class OrvTrailEffect : public OrvBaseEffect {
 public:
  void SetEffect(int effectIndex, std::string effectName, OrvEffectManager* effectManager) override;
  void Play() override;
  void Update() override;
  // Stops following and fades out where it is.
  void StopFollowing();

  engine::Ref<engine::GameObject> assignedObj;
  bool isFollow = false;
  bool calculateParticleCount = false;
};

class OrvTrailRend : public OrvBaseEffect {
 public:
  void SetEffect(int effectIndex, std::string effectName, OrvEffectManager* effectManager) override;
  void Play() override;
  void PaintEffect(const engine::Color& color) override;
  void Update() override;
  void StopFollowing();

  engine::Ref<engine::GameObject> assignedObj;
  engine::Ref<engine::TrailRenderer> trailRend;
  bool isFollow = false;
  bool calculateTime = false;
  float time = 0.0f;
};

}  // namespace loftwing::game

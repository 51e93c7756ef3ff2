#pragma once
// Paint left where particles land: each particle that hits something leaves a splat there, in one
// of the configured colours, and each splat lies beneath the ones made before it. Splats stay.
//
// Splats are flat pieces on the surface, not sprites: "beneath" is a smaller lift off the surface
// (SplatSprite::sortingOrder), which keeps every splat above the ground while later ones tuck
// under.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/render/particle_system.h"

namespace loftwing::game {

class SplatParticle : public engine::Component {
 public:
  // Set with the scene: the colliding particle system and the splat template (with a SplatSprite).
  engine::Ref<engine::ParticleSystem> splatParticles;
  std::string splatTemplate;

  void setColors(std::vector<engine::Color> colors) { colors_ = std::move(colors); }
  int numberOfLayer() const { return numberOfLayer_; }

  void Start() override;

 private:
  void OnParticleCollision();

  std::vector<engine::ParticleCollisionEvent> collisionEvents_;
  std::vector<engine::Color> colors_{engine::Color(1.0f), engine::Color(1.0f)};
  int numberOfLayer_ = 0;
};

}  // namespace loftwing::game

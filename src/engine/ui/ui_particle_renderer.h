#pragma once
// Draws the particle system on its own object inside the canvas, as discs among the other
// graphics, instead of in the 3D view: sparkles that fly over screens. The system simulates as
// usual, in canvas pixels (a world-space system leaves its particles behind in screen pixels).

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"

namespace loftwing::engine {

class UIParticleRenderer : public Graphic {
 public:
  void Awake() override;
  void Draw(const GraphicPaint& paint) override;

  ParticleSystem* system() const { return system_.get(); }

 private:
  Ref<ParticleSystem> system_;
};

}  // namespace loftwing::engine

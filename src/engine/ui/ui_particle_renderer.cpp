/*
 * Paints a particle system among the canvas graphics instead of leaving it to the 3D view. Awake
 * finds the system on the same object and marks it as drawn by the canvas; Draw then turns each
 * visible particle into a disc tinted by this graphic's painted colour.
 */
#include "engine/ui/ui_particle_renderer.h"

#include <glm/matrix.hpp>

#include "engine/core/game_object.h"
#include "engine/render/painter_2d.h"

namespace loftwing::engine {

void UIParticleRenderer::Awake() {
  Graphic::Awake();
  raycastTarget = false;
  system_ = gameObject().GetComponent<ParticleSystem>();
  LW_ASSERT(system_, "a UI particle renderer draws the particle system on its own object");
  if (ParticleSystem* system = system_.get())
    system->drawnByCanvas = true;
}

void UIParticleRenderer::Draw(const GraphicPaint& paint) {
  const ParticleSystem* system = system_.get();
  if (system == nullptr || system->particleCount() == 0)
    return;
  // The painter already applies this object's transform while Draw runs, so world-space positions
  // go through the inverse first; otherwise the transform would count twice.
  const bool world = system->main.simulationSpace == ParticleSystem::SimulationSpace::World;
  const glm::mat4 toLocal =
      world ? glm::inverse(transform().localToWorldMatrix()) : glm::mat4(1.0f);
  const Color painted = paintColor(paint.alpha);
  system->ForEachVisibleParticle(
      [&](const glm::vec3& position, float size, const Color& particleColor) {
        const glm::vec2 centre(toLocal * glm::vec4(position, 1.0f));
        const glm::vec2 half(size * 0.5f);
        // A corner radius of half the side makes the square a disc: size 10 gives a 10 by 10
        // rectangle with radius 5.
        paint.painter.FillRoundedRect({centre - half, centre + half}, size * 0.5f,
                                      particleColor * painted);
      });
}

}  // namespace loftwing::engine

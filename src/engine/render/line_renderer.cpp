#include "engine/render/line_renderer.h"

#include <glm/geometric.hpp>

#include "engine/render/render_collector.h"

namespace loftwing::engine {

void LineRenderer::Collect(RenderCollector& collector) {
  const std::size_t count = positions_.size();
  if (count < 2)
    return;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const float halfWidth = width * 0.5f;
  glm::vec3 previousA(0.0f);
  glm::vec3 previousB(0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3& p = positions_[i];
    // Each point's side follows the line through its neighbours, so corners stay joined.
    const glm::vec3 direction =
        positions_[i + 1 < count ? i + 1 : i] - positions_[i > 0 ? i - 1 : i];
    glm::vec3 side = glm::cross(up, direction);
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 a = p - side * halfWidth;
    const glm::vec3 b = p + side * halfWidth;
    if (i > 0)
      collector.AddRibbonQuad(previousA, previousB, color, a, b, color);
    previousA = a;
    previousB = b;
  }
}

}  // namespace loftwing::engine

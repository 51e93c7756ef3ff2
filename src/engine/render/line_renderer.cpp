/*
 * Turns a list of points into one camera-facing strip. Collect first brings all the points into
 * world space, then walks them again, since the side vector at a point depends on both its
 * neighbours. Width and colour blend by point index, not by distance along the line.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cassert>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/transform.h"
#include "engine/render/render_collector.h"

namespace loftwing::engine {

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  assert(index >= 0 && index < positionCount());
  positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

const glm::vec3& LineRenderer::GetPosition(int index) const {
  assert(index >= 0 && index < positionCount());
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::Collect(RenderCollector& collector) {
  const std::size_t count = positions_.size();
  // A single point has no direction, and would make points - 1 below zero for an open line.
  if (count < 2)
    return;
  world_.resize(count);
  const glm::mat4 model = transform().renderedLocalToWorldMatrix();
  for (std::size_t i = 0; i < count; ++i)
    world_[i] = useWorldSpace ? positions_[i] : glm::vec3(model * glm::vec4(positions_[i], 1.0f));

  const std::size_t last = count - 1;
  // At the ends of an open line the missing neighbour is the end point itself; a loop wraps round
  // instead.
  const auto before = [&](std::size_t i) {
    return i > 0 ? world_[i - 1] : world_[loop ? last : 0];
  };
  const auto after = [&](std::size_t i) {
    return i < last ? world_[i + 1] : world_[loop ? 0 : last];
  };
  // A loop's closing segment comes back to the first point, edges and all.
  const std::size_t points = loop ? count + 1 : count;
  collector.StartStrip();
  for (std::size_t k = 0; k < points; ++k) {
    // A loop of 4 points emits 5: k = 4 wraps to point 0 with t = 1, so the closing point has the
    // end width and colour.
    const std::size_t i = k % count;
    const float t = static_cast<float>(k) / static_cast<float>(points - 1);
    collector.AddStripPoint(RenderCollector::Strip::Line, world_[i],
                            collector.FacingSide(before(i), world_[i], after(i)),
                            glm::mix(startWidth, endWidth, t) * 0.5f,
                            glm::mix(startColor, endColor, t));
  }
}

}  // namespace loftwing::engine

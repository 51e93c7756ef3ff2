/*
 * Records where the object has been and draws it as a camera-facing ribbon. LateUpdate drops
 * expired points, notes the head and lays a new point once the object has moved far enough;
 * Collect then strings the points and the head into one strip, oldest first.
 */
#include "engine/render/trail_renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/render_collector.h"

namespace loftwing::engine {

void TrailRenderer::LateUpdate() {
  const double now = runtime().time().time();
  // Points are added in time order, so the expired ones are all at the front.
  while (!points_.empty() && now - points_.front().born >= time)
    points_.pop_front();
  head_ = transform().renderedPosition();
  hasHead_ = emitting;
  if (!emitting)
    return;
  if (points_.empty() || glm::length(head_ - points_.back().position) >= minVertexDistance) {
    points_.push_back({head_, now});
  }
}

void TrailRenderer::Collect(RenderCollector& collector) {
  // The head counts as an extra point while emitting, so the ribbon reaches the object between
  // laid points.
  const std::size_t count = points_.size() + (hasHead_ ? 1 : 0);
  if (count < 2)
    return;
  const double now = runtime().time().time();
  const auto pointAt = [&](std::size_t i) {
    return i < points_.size() ? points_[i].position : head_;
  };
  // 0 at the head, 1 at the tail, by age.
  const auto along = [&](std::size_t i) {
    if (i >= points_.size() || time <= 0.0f)
      return 0.0f;
    // With a time of 1, a point 0.25 seconds old gives 0.25, and the default widths mix to 0.225
    // there.
    return glm::clamp(static_cast<float>((now - points_[i].born) / time), 0.0f, 1.0f);
  };
  collector.StartStrip();
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3 p = pointAt(i);
    // At either end the missing neighbour is replaced by the point itself.
    const glm::vec3 next = pointAt(i + 1 < count ? i + 1 : i);
    const glm::vec3 before = pointAt(i > 0 ? i - 1 : i);
    const float t = along(i);
    collector.AddStripPoint(
        RenderCollector::Strip::Ribbon, p, collector.FacingSide(before, p, next),
        glm::mix(startWidth, endWidth, t) * 0.5f, glm::mix(startColor, endColor, t));
  }
}

}  // namespace loftwing::engine

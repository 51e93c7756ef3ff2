/*
 * Measures a spline once, when it is built, as a table of running chord lengths, which PointAt
 * searches to turn a share of the length into a segment and a position in it. SegmentPoint
 * evaluates the curve for both, so the table and the returned points agree. The table is not
 * updated later, and the points have no way to change after construction.
 */
#include "engine/tween/catmull_rom_path.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace loftwing::engine {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  // The table stays empty, so length() is 0 and PointAt returns the single point, or the origin
  // without points.
  if (points_.size() < 2)
    return;
  const std::size_t segments = points_.size() - 1;
  distances_.reserve(segments * static_cast<std::size_t>(resolution_) + 1);
  distances_.push_back(0.0f);
  glm::vec3 previous = points_.front();
  for (std::size_t segment = 0; segment < segments; ++segment) {
    for (int i = 1; i <= resolution_; ++i) {
      const glm::vec3 point = SegmentPoint(segment, static_cast<float>(i) / resolution_);
      distances_.push_back(distances_.back() + glm::distance(previous, point));
      previous = point;
    }
  }
}

glm::vec3 CatmullRomPath::SegmentPoint(std::size_t segment, float s) const {
  // The ends get mirrored control points, so the path leaves the first point and reaches the
  // last one heading along the neighbouring chord.
  const glm::vec3& p1 = points_[segment];
  const glm::vec3& p2 = points_[segment + 1];
  const glm::vec3 p0 = segment > 0 ? points_[segment - 1] : 2.0f * p1 - p2;
  const glm::vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : 2.0f * p2 - p1;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Gives p1 at s = 0 and p2 at s = 1, with slopes (p2 - p0) / 2 and (p3 - p1) / 2, so
  // neighbouring segments join without a kink.
  return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

glm::vec3 CatmullRomPath::PointAt(float fraction) const {
  if (points_.empty())
    return glm::vec3(0.0f);
  // A zero length means that the samples all coincide, leaving nothing to search.
  if (points_.size() == 1 || fraction <= 0.0f || length() <= 0.0f)
    return points_.front();
  if (fraction >= 1.0f)
    return points_.back();
  const float wanted = fraction * length();
  // The table starts at 0 and `wanted` is not negative, so the first larger entry is never the
  // first one and stepping back is valid.
  const auto after = std::upper_bound(distances_.begin(), distances_.end(), wanted);
  const auto sample = static_cast<std::size_t>(after - distances_.begin()) - 1;
  const float span = distances_[sample + 1] - distances_[sample];
  const float within = span > 0.0f ? (wanted - distances_[sample]) / span : 0.0f;
  // At resolution 10, sample 23 with `within` 0.5 is segment 2 at step 3.5, so s is 0.35.
  const std::size_t segment = sample / static_cast<std::size_t>(resolution_);
  const float step = static_cast<float>(sample % static_cast<std::size_t>(resolution_)) + within;
  return SegmentPoint(segment, step / resolution_);
}

}  // namespace loftwing::engine

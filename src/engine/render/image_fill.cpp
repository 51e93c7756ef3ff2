/*
 * Turns a fill setting into the outline of the visible part of the unit square, with y up. Linear
 * fills give one rectangle. Radial fills choose a pivot, a start angle and a range, then walk the
 * square's border from the first edge of the sweep to the last, adding the corners passed. Beyond
 * half a turn the outline is not convex, so it has to be drawn as a fan from the pivot.
 */
#include "engine/render/image_fill.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace loftwing::engine {
namespace {

// Where the ray from `pivot` at `angle` leaves the unit square.
glm::vec2 Exit(glm::vec2 pivot, float angle) {
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  float t = 1e9f;
  for (int axis = 0; axis < 2; ++axis) {
    // Tiny components are ignored because cos and sin rarely give an exact zero. From pivot (0, 1)
    // straight down, a slightly negative d.x would otherwise make t zero and collapse the edge
    // onto the pivot.
    if (d[axis] > 1e-6f)
      t = std::min(t, (1.0f - pivot[axis]) / d[axis]);
    if (d[axis] < -1e-6f)
      t = std::min(t, -pivot[axis] / d[axis]);
  }
  return glm::clamp(pivot + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

void Rectangle(glm::vec2 min, glm::vec2 max, std::vector<glm::vec2>& points) {
  points.insert(points.end(), {min, {max.x, min.y}, max, {min.x, max.y}});
}

}  // namespace

void FillPolygon(const ImageFill& fill, std::vector<glm::vec2>& points) {
  points.clear();
  const float amount = fill.method == FillMethod::None ? 1.0f : std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0.0f)
    return;
  // Wraps negative origins as well, since % keeps the sign: -1 becomes 3.
  const int origin = ((fill.origin % 4) + 4) % 4;
  const float quarter = glm::half_pi<float>();
  glm::vec2 pivot(0.5f);
  float start = 0.0f;  // direction of the sweep's first edge, radians, for a clockwise sweep
  float range = 0.0f;
  switch (fill.method) {
    case FillMethod::None:
      Rectangle({0, 0}, {1, 1}, points);
      return;
    case FillMethod::Horizontal:
      if (origin % 2 == 0) {
        Rectangle({0, 0}, {amount, 1}, points);
      } else {
        Rectangle({1 - amount, 0}, {1, 1}, points);
      }
      return;
    case FillMethod::Vertical:
      if (origin % 2 == 0) {
        Rectangle({0, 0}, {1, amount}, points);
      } else {
        Rectangle({0, 1 - amount}, {1, 1}, points);
      }
      return;
    case FillMethod::Radial90: {
      const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      pivot = corners[origin];
      start = quarter - quarter * static_cast<float>(origin);
      range = quarter;
      break;
    }
    case FillMethod::Radial180: {
      const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      pivot = edges[origin];
      start = 2.0f * quarter - quarter * static_cast<float>(origin);
      range = 2.0f * quarter;
      break;
    }
    case FillMethod::Radial360:
      start = -quarter + quarter * static_cast<float>(origin);
      range = 4.0f * quarter;
      break;
  }
  // Counter-clockwise sweeps mirror the clockwise one: they start where it would end.
  const float sweep = range * amount;
  // For Radial90 at origin 0, clockwise runs from 90 degrees down to 0, and counter-clockwise from
  // 0 up to 90.
  const float first = fill.clockwise ? start : start - range;
  const float direction = fill.clockwise ? -1.0f : 1.0f;
  points.push_back(pivot);
  points.push_back(Exit(pivot, first));
  // Corners passed on the way, in sweep order.
  const glm::vec2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<std::pair<float, glm::vec2>> passed;
  for (const glm::vec2& corner : square) {
    const glm::vec2 d = corner - pivot;
    // A corner that is the pivot itself has no direction.
    if (glm::dot(d, d) < 1e-8f)
      continue;
    // Angle travelled from the first edge, wrapped to one turn. For a clockwise Radial360 at
    // origin 0 and amount 0.5, first is -90 degrees and the sweep 180: corner (0, 0) lies at 45
    // and (0, 1) at 135, so both are kept, while (1, 1) at 225 and (1, 0) at 315 are not.
    float along = (std::atan2(d.y, d.x) - first) * direction;
    along = std::fmod(along, 4.0f * quarter);
    if (along < 0.0f)
      along += 4.0f * quarter;
    // Corners on either edge of the sweep are left out, because Exit already adds those points.
    if (along > 1e-5f && along < sweep - 1e-5f)
      passed.emplace_back(along, corner);
  }
  std::sort(passed.begin(), passed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [along, corner] : passed)
    points.push_back(corner);
  points.push_back(Exit(pivot, first + direction * sweep));
}

}  // namespace loftwing::engine

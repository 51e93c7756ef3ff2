/*
 * Checks the polygon that a partly filled image covers inside the unit square, for linear and
 * radial fills. Each case gives a method, an origin, an amount and a direction, and the result is
 * judged by its area and by one point that shows where the fill ends. The area alone would not
 * tell a fill from its mirror image, which is why the point is needed.
 */
#include "engine/render/image_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace loftwing::engine {
namespace {

// Uses the shoelace formula. The absolute value makes the winding irrelevant, and an empty polygon
// gives 0.
float Area(const std::vector<glm::vec2>& polygon) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i];
    // The remainder joins the last point back to the first.
    const glm::vec2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) * 0.5f;
}

struct FillCase {
  FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  float area;
  glm::vec2 sweepEnd;  // the sweep's last point (radial), or the corner the fill reaches (linear)
};

TEST(ImageFill, VisiblePartMatchesMethodOriginAndAmount) {
  const FillCase cases[] = {
      {FillMethod::Horizontal, 0, 0.3f, true, 0.3f, {0.3f, 1.0f}},
      {FillMethod::Horizontal, 1, 0.3f, true, 0.3f, {0.7f, 0.0f}},
      {FillMethod::Vertical, 0, 0.25f, true, 0.25f, {1.0f, 0.25f}},
      // A quarter turn about the centre from the bottom, clockwise, ends pointing left.
      {FillMethod::Radial360, 0, 0.25f, true, 0.25f, {0.0f, 0.5f}},
      {FillMethod::Radial360, 0, 0.25f, false, 0.25f, {1.0f, 0.5f}},
      {FillMethod::Radial360, 2, 0.5f, true, 0.5f, {0.5f, 0.0f}},
      {FillMethod::Radial360, 0, 1.0f, true, 1.0f, {0.5f, 0.0f}},
      // About the bottom-left corner, half of the quarter: the diagonal.
      {FillMethod::Radial90, 0, 0.5f, true, 0.5f, {1.0f, 1.0f}},
      {FillMethod::Radial180, 0, 0.5f, true, 0.5f, {0.5f, 1.0f}},
  };
  std::vector<glm::vec2> polygon;
  for (const FillCase& c : cases) {
    // One vector serves all the cases, so each call must replace what the last one left.
    FillPolygon({c.method, c.amount, c.origin, c.clockwise}, polygon);
    ASSERT_GE(polygon.size(), 3u);
    EXPECT_NEAR(Area(polygon), c.area, 1e-4f) << static_cast<int>(c.method) << " " << c.origin;
    // A radial polygon must end with the sweep's last point, while a linear one may list its
    // corners in any order.
    const bool linear = c.method == FillMethod::Horizontal || c.method == FillMethod::Vertical;
    const auto near = [&](glm::vec2 p) { return glm::distance(p, c.sweepEnd) < 1e-4f; };
    const bool found =
        linear ? std::any_of(polygon.begin(), polygon.end(), near) : near(polygon.back());
    EXPECT_TRUE(found) << static_cast<int>(c.method) << " " << c.origin;
  }
  // An amount of zero gives no points at all, not a flat polygon.
  FillPolygon({FillMethod::Radial360, 0.0f, 0, true}, polygon);
  EXPECT_TRUE(polygon.empty());
  // The default fill covers the whole square.
  FillPolygon({}, polygon);
  EXPECT_NEAR(Area(polygon), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace loftwing::engine

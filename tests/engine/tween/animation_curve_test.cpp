#include "engine/tween/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/catmull_rom_path.h"

namespace loftwing::engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsBeyondTheKeys) {
  // Keys added out of order on purpose: the curve sorts them.
  AnimationCurve curve;
  curve.AddKey({3.0f, 0.0f, 0.0f, 0.0f});
  curve.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
  curve.AddKey({1.0f, 1.0f, 2.0f, -1.0f});

  // By hand: h00 = 2s³-3s²+1, h10 = s³-2s²+s, h01 = -2s³+3s², h11 = s³-s²,
  // v = h00·v0 + h10·span·out0 + h01·v1 + h11·span·in1.
  struct Case {
    float time;
    float value;
  };
  const Case cases[] = {
      {-1.0f, 0.0f},    // before the first key: its value
      {0.0f, 0.0f},     // on a key
      {0.5f, 0.25f},    // s = .5, span 1: .5·1 + (-.125)·1·2
      {1.0f, 1.0f},     // on the middle key
      {1.5f, 0.5625f},  // s = .25, span 2: .84375·1 + .140625·2·(-1)
      {2.0f, 0.25f},    // s = .5, span 2: .5·1 + .125·2·(-1)
      {9.0f, 0.0f},     // after the last key: its value
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
  }
}

TEST(AnimationCurve, EdgeShapes) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f).Evaluate(0.5f), 3.0f);
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f).Evaluate(0.25f), 0.15625f);

  const float step = std::numeric_limits<float>::infinity();
  const AnimationCurve stepped({{0.0f, 1.0f, 0.0f, step}, {1.0f, 5.0f, 0.0f, 0.0f}});
  EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);

  AnimationCurve replaced({{0.0f, 0.0f}, {1.0f, 1.0f}});
  EXPECT_EQ(replaced.AddKey({1.0f, 4.0f}), 1);
  EXPECT_EQ(replaced.keys().size(), 2u);
  EXPECT_EQ(replaced.Evaluate(1.0f), 4.0f);
}

TEST(CatmullRomPath, PassesThroughItsPointsAtEvenSpeed) {
  const CatmullRomPath path({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  EXPECT_EQ(path.PointAt(0.0f), glm::vec3(0, 0, 0));
  EXPECT_EQ(path.PointAt(1.0f), glm::vec3(2, 0, 0));
  EXPECT_EQ(path.PointAt(7.0f), glm::vec3(2, 0, 0));
  // The path is symmetric, so half its length is the middle point.
  const glm::vec3 middle = path.PointAt(0.5f);
  EXPECT_NEAR(middle.x, 1.0f, 1e-3f);
  EXPECT_NEAR(middle.y, 1.0f, 1e-3f);
  EXPECT_GT(path.length(), 2.0f * std::sqrt(2.0f) - 1e-3f);

  const CatmullRomPath single({{3, 4, 5}});
  EXPECT_EQ(single.PointAt(0.5f), glm::vec3(3, 4, 5));
}

}  // namespace
}  // namespace loftwing::engine

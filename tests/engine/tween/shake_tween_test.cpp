/*
 * Checks shake tweens in two ways: by stepping the runtime through fixed frames and reading what
 * reaches the transform or the callback, and by building a ShakeTween directly and reading its
 * waypoints, which needs no frames. Both views rest on the same contract: swings stay within the
 * strength, and the motion finishes exactly on zero offset.
 */
#include "engine/tween/shake_tween.h"

#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using engine::ShakeSettings;
using engine::ShakeTween;
namespace tweens = engine::tweens;

constexpr float kShakeTweenStep = 0.0625f;

class ShakeTweenTest : public HeadlessTest {};

TEST_F(ShakeTweenTest, SwingsWithinTheStrengthAndEndsOnTheStartValue) {
  engine::Transform& button = runtime().CreateObject("button").transform();
  button.SetLocalScale(glm::vec3(2.0f));
  const ShakeSettings settings{.duration = 1.0f, .strength = glm::vec3(0.1f), .vibrato = 8};
  tweens::ShakeScale(button, settings);
  float largest = 0.0f;
  // Fifteen frames of 0.0625 s reach 0.9375 s, so the shake is still running while the peak is
  // gathered; the two frames after the loop carry it past 1 s.
  for (int frame = 0; frame < 15; ++frame) {
    RunFrames(1, kShakeTweenStep);
    largest = std::max(largest, glm::length(button.localScale() - glm::vec3(2.0f)));
  }
  EXPECT_GT(largest, 0.02f);
  EXPECT_LE(largest, 0.1f * 1.0001f);
  RunFrames(2, kShakeTweenStep);
  EXPECT_EQ(button.localScale(), glm::vec3(2.0f));
  EXPECT_EQ(engine::TweenManager::Of(runtime()).activeCount(), 0u);
}

TEST_F(ShakeTweenTest, FadingSwingsShrinkAndAZeroAxisStaysStill) {
  const ShakeSettings settings{
      .duration = 1.0f, .strength = {0.2f, 0.2f, 0.0f}, .vibrato = 10, .randomness = 20.0f};
  for (const bool fadeOut : {true, false}) {
    ShakeSettings run = settings;
    run.fadeOut = fadeOut;
    const ShakeTween shake(run, 7, nullptr);
    const std::vector<glm::vec3>& points = shake.waypoints();
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points.back(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      EXPECT_EQ(points[i].z, 0.0f);
      // With fading, swing 5 of 10 should measure 0.2 * (1 - 0.5) = 0.1. The last waypoint is left
      // out, being the zero checked above.
      const float expected = fadeOut ? 0.2f * (1.0f - static_cast<float>(i) / 10.0f) : 0.2f;
      EXPECT_NEAR(glm::length(points[i]), expected, 1e-4f) << i;
      // Low randomness: each swing heads back across zero.
      if (i > 0) {
        EXPECT_LT(glm::dot(points[i], points[i - 1]), 0.0f) << i;
      }
    }
  }
}

TEST_F(ShakeTweenTest, AnOffsetShakeFeedsItsReceiverAndTheSameSeedRepeats) {
  std::vector<glm::vec3> offsets;
  tweens::Shake(runtime(), {.duration = 0.5f, .strength = glm::vec3(1.0f), .vibrato = 4},
                [&](const glm::vec3& offset) { offsets.push_back(offset); });
  RunFrames(10, kShakeTweenStep);
  ASSERT_FALSE(offsets.empty());
  EXPECT_EQ(offsets.back(), glm::vec3(0.0f));
  EXPECT_NE(offsets[offsets.size() / 2], glm::vec3(0.0f));
  // Equal settings and the equal seed 42 must give identical waypoints, compared without
  // tolerance.
  const ShakeTween a({.duration = 1.0f, .vibrato = 5}, 42, nullptr);
  const ShakeTween b({.duration = 1.0f, .vibrato = 5}, 42, nullptr);
  EXPECT_EQ(a.waypoints(), b.waypoints());
}

}  // namespace
}  // namespace loftwing::testing

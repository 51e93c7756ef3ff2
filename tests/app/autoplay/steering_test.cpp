// The bot's steering rule: which way the stick goes for the glider's attitude and motion.

#include "app/autoplay/steering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace loftwing::app::autoplay {
namespace {

// A glider flying level along +z at 30 m/s, its nose `noseUp` degrees above the horizon (and the
// flight path), rolled `rightWingUp` degrees (the right wing raised), drifting sideways at
// `sideways` m/s.
GliderMotion Flying(float noseUp, float rightWingUp = 0.0f, float sideways = 0.0f) {
  const float pitch = glm::radians(noseUp);
  const float roll = glm::radians(rightWingUp);
  GliderMotion motion;
  motion.velocity = {sideways, 0.0f, 30.0f};
  motion.forward = {0.0f, std::sin(pitch), std::cos(pitch)};
  const glm::vec3 levelRight(1.0f, 0.0f, 0.0f);
  const glm::vec3 levelUp = glm::cross(motion.forward, levelRight);
  motion.right = std::cos(roll) * levelRight + std::sin(roll) * levelUp;
  motion.up = glm::cross(motion.forward, motion.right);
  return motion;
}

// -1, 0 or +1.
int Sign(float value) {
  return value > 1e-3f ? 1 : (value < -1e-3f ? -1 : 0);
}

TEST(AutoplaySteeringTest, AngleOfAttackIsPositiveWithTheNoseAboveThePath) {
  EXPECT_NEAR(AngleOfAttack(Flying(10.0f)), 10.0f, 1e-3f);
  EXPECT_NEAR(AngleOfAttack(Flying(-5.0f)), -5.0f, 1e-3f);
}

TEST(AutoplaySteeringTest, HoldsTheNoseUpUnderTheStallAndLevelsTheWings) {
  EXPECT_LT(glm::length(SteerStick(Flying(kNoseAboveHorizon))), 1e-4f);
  // The nose on its height while the glider sinks steeply: the angle of attack nears the stall.
  GliderMotion sinking = Flying(kNoseAboveHorizon);
  sinking.velocity = {0.0f, -20.0f, 20.0f};
  ASSERT_GT(AngleOfAttack(sinking), kMaxAngleOfAttack);
  struct Case {
    const char* what;
    GliderMotion motion;
    int roll;   // the sign expected; 0: not checked
    int pitch;  // the same
  };
  const Case cases[] = {
      {"nose too high: push", Flying(kNoseAboveHorizon + 8.0f), 0, 1},
      {"nose too low: pull", Flying(kNoseAboveHorizon - 8.0f), 0, -1},
      {"near the stall: push", sinking, 0, 1},
      {"right wing up: roll right", Flying(kNoseAboveHorizon, 20.0f), 1, 0},
      {"right wing down: roll left", Flying(kNoseAboveHorizon, -20.0f), -1, 0},
      {"drifting right: bank left", Flying(kNoseAboveHorizon, 0.0f, 5.0f), -1, 0},
  };
  for (const Case& c : cases) {
    const glm::vec2 stick = SteerStick(c.motion);
    if (c.roll != 0) {
      EXPECT_EQ(Sign(stick.x), c.roll) << c.what;
    }
    if (c.pitch != 0) {
      EXPECT_EQ(Sign(stick.y), c.pitch) << c.what;
    }
  }
}

TEST(AutoplaySteeringTest, AStickStaysInItsRangeAndRestsWhenTheGliderStands) {
  GliderMotion tumbling = Flying(80.0f, 70.0f, 20.0f);
  tumbling.angularVelocity = {40.0f, -40.0f, 40.0f};
  const glm::vec2 stick = SteerStick(tumbling);
  EXPECT_LE(std::abs(stick.x), 1.0f);
  EXPECT_LE(std::abs(stick.y), 1.0f);

  GliderMotion standing = Flying(30.0f, 30.0f);
  standing.velocity = glm::vec3(0.0f);
  EXPECT_EQ(SteerStick(standing), glm::vec2(0.0f));
}

TEST(AutoplaySteeringTest, ATurnAlreadyUnderWayIsDamped) {
  GliderMotion noseHigh = Flying(kNoseAboveHorizon + 2.0f);
  const float push = SteerStick(noseHigh).y;
  // The nose already going down (a positive rate about the right axis) asks for less push.
  noseHigh.angularVelocity = noseHigh.right * 1.0f;
  EXPECT_LT(SteerStick(noseHigh).y, push);
}

}  // namespace
}  // namespace loftwing::app::autoplay

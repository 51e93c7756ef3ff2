#include "app/autoplay/steering.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace loftwing::app::autoplay {
namespace {

// Gains found by flying the shipped levels: a full stick for 10 degrees of error, damped by the
// turn rate so the nose settles instead of swinging through its target.
constexpr float kPitchPerDegree = 0.1f;
constexpr float kPitchDamping = 0.6f;
constexpr float kRollPerLevel = 2.0f;
constexpr float kRollDamping = 0.5f;
// Bank held per unit of sideways drift (the velocity's x over its length).
constexpr float kBankPerDrift = 0.8f;
constexpr float kSlowest = 0.1f;
constexpr float kDegrees = 57.29578f;

}  // namespace

float AngleOfAttack(const GliderMotion& motion) {
  const float speed = glm::length(motion.velocity);
  if (speed < kSlowest)
    return 0.0f;
  const glm::vec3 direction = motion.velocity / speed;
  const float along = glm::dot(motion.forward, direction);
  const float across = glm::dot(glm::cross(motion.forward, direction), motion.right);
  return std::atan2(across, along) * kDegrees;
}

glm::vec2 SteerStick(const GliderMotion& motion) {
  const float speed = glm::length(motion.velocity);
  if (speed < kSlowest)
    return glm::vec2(0.0f);
  // A positive pitch rate about the right axis is the nose going down.
  const float pitchRate = glm::dot(motion.angularVelocity, motion.right);
  const float nose = std::asin(std::clamp(motion.forward.y, -1.0f, 1.0f)) * kDegrees;
  const float tooHigh =
      std::max(nose - kNoseAboveHorizon, AngleOfAttack(motion) - kMaxAngleOfAttack);
  const float pitch = kPitchPerDegree * tooHigh - kPitchDamping * pitchRate;
  // The right wing's height over the level: positive asks for a roll to the right. A negative
  // roll rate about the forward axis is the right wing going down.
  const float drift = motion.velocity.x / speed;
  const float bank = motion.right.y - kBankPerDrift * drift;
  const float roll =
      kRollPerLevel * bank + kRollDamping * glm::dot(motion.angularVelocity, motion.forward);
  return {std::clamp(roll, -1.0f, 1.0f), std::clamp(pitch, -1.0f, 1.0f)};
}

}  // namespace loftwing::app::autoplay

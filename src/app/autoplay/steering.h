#pragma once
// The bot's steering rule: from the glider's motion and attitude to a stick deflection that keeps
// the nose a set height above the horizon, never letting the angle of attack near the stall, and
// the wings level, with a little bank against sideways drift so the glider keeps to the course.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace loftwing::app::autoplay {

struct GliderMotion {
  glm::vec3 velocity{0.0f};         // m/s, world axes
  glm::vec3 angularVelocity{0.0f};  // rad/s, world axes
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
};

// The nose's pitch above the horizon that is held. Measured on the shipped levels (metres over
// the same attempts, from a new save and from one on level 4): holding the angle of attack at
// 14 degrees flew 609 and 2063, holding the nose at 12 degrees 502 and 1537, at 15 degrees 611
// and 2318, at 17 degrees 639 and 2197. With the nose held, the angle of attack starts small
// and grows as the flight path bends down, so the glider keeps its speed early on.
inline constexpr float kNoseAboveHorizon = 15.0f;
// The angle of attack the nose is pushed down from whatever its height: under the stall angle of
// every shipped glider (25 degrees).
inline constexpr float kMaxAngleOfAttack = 22.0f;

// The stick as the joystick reads it: x to the right rolls right, y up pushes the nose down; both
// in [-1, 1].
glm::vec2 SteerStick(const GliderMotion& motion);

// Signed angle of attack in degrees, positive when the velocity points below the nose.
float AngleOfAttack(const GliderMotion& motion);

}  // namespace loftwing::app::autoplay

#pragma once
// The bot's steering rule: from the glider's motion and attitude to a stick deflection that holds
// the nose a few degrees above the flight path (lift without the stall) and the wings level, with
// a little bank against sideways drift so the glider keeps to the course.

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

// The angle of attack held: under the stall angle of every shipped glider (25 degrees) with room
// for the nose to swing, and the longest flights on the first levels (10: 509 m over six
// attempts, 14: 609, 18: 573, 24: 303).
inline constexpr float kTargetAngleOfAttack = 14.0f;

// The stick as the joystick reads it: x to the right rolls right, y up pushes the nose down; both
// in [-1, 1].
glm::vec2 SteerStick(const GliderMotion& motion);

// Signed angle of attack in degrees, positive when the velocity points below the nose.
float AngleOfAttack(const GliderMotion& motion);

}  // namespace loftwing::app::autoplay

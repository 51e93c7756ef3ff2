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

// The angle of attack held: well under the usual stall angle, enough lift to glide.
inline constexpr float kTargetAngleOfAttack = 6.0f;

// The stick as the joystick reads it: x to the right rolls right, y up pushes the nose down; both
// in [-1, 1].
glm::vec2 SteerStick(const GliderMotion& motion);

// Signed angle of attack in degrees, positive when the velocity points below the nose.
float AngleOfAttack(const GliderMotion& motion);

}  // namespace loftwing::app::autoplay

/*
 * Combines keyboard and stick into one steering vector, computed afresh from the input state on
 * each call, with nothing kept between calls.
 */
#include "game/flight/input/desktop_steering.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace loftwing::game {
namespace {

float KeyAxis(const engine::Input& input, engine::Key negative, engine::Key negativeAlt,
              engine::Key positive, engine::Key positiveAlt) {
  float value = 0.0f;
  // Two keys for the same direction count once, and opposite keys cancel to 0.
  if (input.GetKey(positive) || input.GetKey(positiveAlt))
    value += 1.0f;
  if (input.GetKey(negative) || input.GetKey(negativeAlt))
    value -= 1.0f;
  return value;
}

float StickAxis(float value) {
  return std::abs(value) < kStickDeadZone ? 0.0f : value;
}

}  // namespace

glm::vec2 DesktopSteering(const engine::Input& input) {
  using engine::Key;
  const float roll = KeyAxis(input, Key::Left, Key::A, Key::Right, Key::D) +
                     StickAxis(input.GetAxis(engine::GamepadAxis::LeftX));
  const float pitch = KeyAxis(input, Key::Down, Key::S, Key::Up, Key::W) +
                      StickAxis(input.GetAxis(engine::GamepadAxis::LeftY));
  // D with the stick at 0.5 sums to 1.5 and is cut to 1; A with the same stick gives -0.5.
  return {std::clamp(roll, -1.0f, 1.0f), std::clamp(pitch, -1.0f, 1.0f)};
}

}  // namespace loftwing::game

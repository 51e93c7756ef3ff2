#pragma once
// Game-controller sticks, triggers and buttons the engine reports, independent of the platform.
// Stick axes read -1..1 with x to the right and y up; triggers 0..1.

#include <cstdint>

namespace loftwing::engine {

enum class GamepadAxis : std::uint8_t {
  LeftX,
  LeftY,
  RightX,
  RightY,
  LeftTrigger,
  RightTrigger,
  Count
};

// Named by position: South is A on most pads, East is B.
enum class GamepadButton : std::uint8_t {
  South,
  East,
  West,
  North,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  LeftStick,
  RightStick,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);
constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

}  // namespace loftwing::engine

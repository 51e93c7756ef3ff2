#pragma once
// Pitch and roll from a desktop: the arrow keys and WASD, and a game controller's left stick
// (its small dead zone read as 0). x is the roll (right positive), y the pitch (up, which pushes
// the nose down, positive); both in [-1, 1], with the stick and the keys added and clamped.

#include <glm/vec2.hpp>

namespace loftwing::engine {
class Input;
}

namespace loftwing::game {

inline constexpr float kStickDeadZone = 0.15f;

glm::vec2 DesktopSteering(const engine::Input& input);

}  // namespace loftwing::game

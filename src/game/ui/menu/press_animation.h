#pragma once
// The squeeze of a pressed menu button: its first child (the face) scales down while the press's
// action waits.

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

void ScaleFirstChild(engine::Button* button, float scale, float seconds);

}  // namespace loftwing::game

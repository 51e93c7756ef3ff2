/*
 * Breaks each gesture into pointer calls stamped with consecutive frame numbers, and keeps no
 * state between calls.
 */
#include "engine/input/input_script.h"

#include <algorithm>

#include "engine/input/input.h"

namespace loftwing::engine {

int ScriptTap(Input& input, glm::vec2 position, int atFrame, int pointerId) {
  input.PointerDown(pointerId, position, atFrame);
  input.PointerUp(pointerId, position, atFrame + 1);
  return atFrame + 2;
}

int ScriptDrag(Input& input, glm::vec2 from, glm::vec2 to, int moveFrames, int atFrame,
               int pointerId) {
  // Zero or negative counts become one move, so `t` never divides by zero and the last move still
  // lands on `to`.
  const int moves = std::max(moveFrames, 1);
  input.PointerDown(pointerId, from, atFrame);
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    input.PointerMove(pointerId, from + (to - from) * t, atFrame + i);
  }
  input.PointerUp(pointerId, to, atFrame + moves + 1);
  return atFrame + moves + 2;
}

}  // namespace loftwing::engine

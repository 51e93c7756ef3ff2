#pragma once
// Scripted gestures for headless runs: queue a whole tap or drag on Input, frame by frame, as a
// finger would make it. Frame numbers count from the next frame (0); each returns the first frame
// after the gesture, so that gestures can be chained.

#include <glm/vec2.hpp>

namespace loftwing::engine {

class Input;

// Down on frame `atFrame`, up on the next frame at the same place.
int ScriptTap(Input& input, glm::vec2 position, int atFrame = 0, int pointerId = 0);

// Down at `from` on `atFrame`, then `moveFrames` evenly spaced moves reaching `to` on the frames
// after, then up at `to` on the frame after the last move.
int ScriptDrag(Input& input, glm::vec2 from, glm::vec2 to, int moveFrames, int atFrame = 0,
               int pointerId = 0);

}  // namespace loftwing::engine

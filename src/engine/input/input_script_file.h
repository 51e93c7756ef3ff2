#pragma once
// Timed input from a text file, so that a run can be replayed exactly (tests, bug reports). One
// event a line; `#` starts a comment; blank lines are skipped:
//
//   FRAME down X Y       a finger goes down at X, Y
//   FRAME move X Y       it moves there
//   FRAME up X Y         it is lifted there
//   FRAME key down NAME  a key, by its SDL key name (Up, Space, W, Left Shift, ...), goes down
//   FRAME key up NAME    and is released
//
// FRAME is the number of the frame the event belongs to, counted from 1 as --frames counts
// frames. X and Y are fractions (0..1) of the window's width and height from its top-left corner.

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/result.h"
#include "engine/input/key.h"

namespace loftwing::engine {

class Input;
class Runtime;

struct ScriptedInput {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  std::uint64_t frame = 1;
  Kind kind = Kind::PointerDown;
  glm::vec2 windowFraction{0.0f};  // pointer events: from the top-left corner
  Key key = Key::Unknown;          // key events
};

struct InputScript {
  // In frame order; events of one frame in the order of their lines.
  std::vector<ScriptedInput> events;
};

// The script, or the first malformed line as "line N: reason".
Result<InputScript> ParseInputScript(std::string_view text);

// The key of an SDL key name, ignoring case; empty for names the engine does not report.
std::optional<Key> KeyFromSdlName(std::string_view name);

// Feeds a script into Input, each event at the start of its frame, placing pointer events on the
// screen size of that moment. Add it to the runtime after Input.
class InputScriptPlayer final : public FrameSystem {
 public:
  InputScriptPlayer(Runtime& runtime, Input& input, InputScript script);

  SystemOrder order() const override { return SystemOrder::Input; }
  void EndFrame() override;

 private:
  // Queues the events of `frame` for the next BeginFrame.
  void QueueFrame(std::uint64_t frame);

  Runtime& runtime_;
  Input& input_;
  InputScript script_;
  std::size_t next_ = 0;
};

}  // namespace loftwing::engine

#pragma once
// Pointer events: what a finger or the mouse did, as the UI's event system and the game's input
// layer receive them from Input. This header is the listener API; keep it small and stable.
//
// Coordinates are screen pixels of the drawable (the same pixels the 2D painter draws in), origin
// at the bottom-left corner, y up.
//
// For one pointer the events come in this order, each delivered during Input::BeginFrame (the
// platform-events step at the start of the frame), in the order the platform reported them:
//   Down
//   [BeginDrag, Drag]   once the pointer has moved dragThreshold pixels away from where it went
//   down [Drag]*             each later movement while dragging Up, then Click      when it was
//   released without dragging Up, then EndDrag    when it was released while dragging
// A Drag is never reported for a movement of zero. Several pointers (touches) interleave freely;
// each keeps its own sequence.

#include <glm/vec2.hpp>

namespace loftwing::engine {

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

const char* PointerEventTypeName(PointerEventType type);

struct PointerEvent {
  PointerEventType type = PointerEventType::Down;
  // The mouse is Input::kMousePointerId; touches use the finger's index from 0.
  int pointerId = 0;
  glm::vec2 position{0.0f};
  // Movement since this pointer's previous event (zero on Down).
  glm::vec2 delta{0.0f};
  // Where this pointer went down.
  glm::vec2 pressPosition{0.0f};
  // True from BeginDrag up to and including EndDrag (and on the Up before EndDrag).
  bool dragging = false;
};

// Implemented by whoever listens (the UI event system). Register with Input::AddListener and
// unregister with Input::RemoveListener before the sink is destroyed. A sink may add or remove
// sinks from inside OnPointerEvent; a sink removed mid-dispatch gets no further events.
class PointerEventSink {
 public:
  virtual ~PointerEventSink() = default;
  virtual void OnPointerEvent(const PointerEvent& event) = 0;
};

}  // namespace loftwing::engine

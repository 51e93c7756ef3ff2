/*
 * Turns raw input, queued by frame, into state that can be polled and pointer events sent to
 * listeners. The public calls for pointers, keys and gamepads just queue; BeginFrame takes the
 * front slot and applies its events in order, which updates the state and emits events on the way.
 * EndFrame then clears the pressed and released marks, so code that polls them must run between
 * the two. Held keys, axes and pointers carry over from frame to frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace loftwing::engine {

const char* PointerEventTypeName(PointerEventType type) {
  switch (type) {
    case PointerEventType::Down:
      return "Down";
    case PointerEventType::Up:
      return "Up";
    case PointerEventType::Click:
      return "Click";
    case PointerEventType::BeginDrag:
      return "BeginDrag";
    case PointerEventType::Drag:
      return "Drag";
    case PointerEventType::EndDrag:
      return "EndDrag";
  }
  return "?";
}

// Slot 0 is what the next BeginFrame delivers, and a negative framesAhead counts as 0. With one
// slot waiting and framesAhead 2, the queue grows to three slots and the event arrives on the
// third BeginFrame from now; the empty slots between hold its place.
void Input::Queue(const RawInputEvent& event, int framesAhead) {
  const auto slot = static_cast<std::size_t>(std::max(framesAhead, 0));
  if (pending_.size() <= slot)
    pending_.resize(slot + 1);
  pending_[slot].push_back(event);
}

void Input::PointerDown(int pointerId, glm::vec2 position, int framesAhead) {
  Queue({RawInputEvent::Kind::PointerDown, pointerId, position, Key::Unknown}, framesAhead);
}

void Input::PointerMove(int pointerId, glm::vec2 position, int framesAhead) {
  Queue({RawInputEvent::Kind::PointerMove, pointerId, position, Key::Unknown}, framesAhead);
}

void Input::PointerUp(int pointerId, glm::vec2 position, int framesAhead) {
  Queue({RawInputEvent::Kind::PointerUp, pointerId, position, Key::Unknown}, framesAhead);
}

void Input::KeyDown(Key key, int framesAhead) {
  Queue({RawInputEvent::Kind::KeyDown, 0, {}, key}, framesAhead);
}

void Input::KeyUp(Key key, int framesAhead) {
  Queue({RawInputEvent::Kind::KeyUp, 0, {}, key}, framesAhead);
}

void Input::GamepadAxisMoved(GamepadAxis axis, float value, int framesAhead) {
  RawInputEvent event;
  event.kind = RawInputEvent::Kind::GamepadAxisMoved;
  event.axis = axis;
  event.value = value;
  Queue(event, framesAhead);
}

void Input::GamepadButtonDown(GamepadButton button, int framesAhead) {
  RawInputEvent event;
  event.kind = RawInputEvent::Kind::GamepadButtonDown;
  event.button = button;
  Queue(event, framesAhead);
}

void Input::GamepadButtonUp(GamepadButton button, int framesAhead) {
  RawInputEvent event;
  event.kind = RawInputEvent::Kind::GamepadButtonUp;
  event.button = button;
  Queue(event, framesAhead);
}

// Releases are queued like real input, so listeners and released marks see them on the next
// BeginFrame and the state reads as held until then. Queuing leaves pointers_ untouched, which
// keeps this loop valid.
void Input::ReleaseAll() {
  for (const PointerState& pointer : pointers_)
    PointerUp(pointer.id, pointer.position);
  for (int i = 0; i < kKeyCount; ++i) {
    if (keys_[static_cast<std::size_t>(i)].held)
      KeyUp(static_cast<Key>(i));
  }
  ReleaseGamepad();
}

void Input::ReleaseGamepad() {
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    if (buttons_[static_cast<std::size_t>(i)].held)
      GamepadButtonUp(static_cast<GamepadButton>(i));
  }
  for (int i = 0; i < kGamepadAxisCount; ++i) {
    // An axis already at rest needs no event.
    if (axes_[static_cast<std::size_t>(i)] != 0.0f)
      GamepadAxisMoved(static_cast<GamepadAxis>(i), 0.0f);
  }
}

bool Input::IsPointerPressed(int pointerId) const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [pointerId](const PointerState& p) { return p.id == pointerId; });
}

bool Input::anyPointerPressed() const {
  return !pointers_.empty();
}

void Input::AddListener(PointerEventSink& sink) {
  // The list holds plain addresses, so a sink must be removed before it is destroyed. Adding one
  // twice keeps a single entry, and it gets each event once.
  if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end())
    sinks_.push_back(&sink);
}

void Input::RemoveListener(PointerEventSink& sink) {
  const auto found = std::find(sinks_.begin(), sinks_.end(), &sink);
  if (found == sinks_.end())
    return;
  // Mid-dispatch the slot is only cleared, so the loop over the sinks stays valid.
  if (dispatchDepth_ > 0) {
    *found = nullptr;
  } else {
    sinks_.erase(found);
  }
}

void Input::BeginFrame() {
  if (pending_.empty())
    return;
  // The slot is taken out of the queue before its events are applied. A listener that queues input
  // while being called therefore adds to the next frame's slot and doesn't disturb the loop below.
  delivering_.swap(pending_.front());
  pending_.pop_front();
  for (const RawInputEvent& event : delivering_)
    Apply(event);
  delivering_.clear();
}

void Input::EndFrame() {
  for (KeyState& key : keys_) {
    key.pressed = false;
    key.released = false;
  }
  for (KeyState& button : buttons_) {
    button.pressed = false;
    button.released = false;
  }
  primary_.pressed = false;
  primary_.released = false;
}

// Marks just the changes: a repeated down on a held key is no new press. A down and an up within
// one frame leave both pressed and released set with held false, so a quick tap is still seen.
void Input::Press(KeyState& state, bool down) {
  if (down && !state.held)
    state.pressed = true;
  if (!down && state.held)
    state.released = true;
  state.held = down;
}

void Input::Apply(const RawInputEvent& event) {
  switch (event.kind) {
    case RawInputEvent::Kind::PointerDown:
      OnDown(event.pointerId, event.position);
      break;
    case RawInputEvent::Kind::PointerMove:
      OnMove(event.pointerId, event.position);
      break;
    case RawInputEvent::Kind::PointerUp:
      OnUp(event.pointerId, event.position);
      break;
    case RawInputEvent::Kind::KeyDown:
    case RawInputEvent::Kind::KeyUp:
      Press(keys_[Index(event.key)], event.kind == RawInputEvent::Kind::KeyDown);
      break;
    case RawInputEvent::Kind::GamepadButtonDown:
    case RawInputEvent::Kind::GamepadButtonUp:
      Press(buttons_[Index(event.button)], event.kind == RawInputEvent::Kind::GamepadButtonDown);
      break;
    case RawInputEvent::Kind::GamepadAxisMoved: {
      const bool trigger =
          event.axis == GamepadAxis::LeftTrigger || event.axis == GamepadAxis::RightTrigger;
      // Triggers have no negative half: -0.2 becomes 0 on a trigger but stays -0.2 on a stick,
      // while 1.3 becomes 1 on both.
      axes_[static_cast<std::size_t>(event.axis)] =
          std::clamp(event.value, trigger ? 0.0f : -1.0f, 1.0f);
      break;
    }
  }
}

// The result points into pointers_, so it holds until a pointer is added or erased.
Input::PointerState* Input::Find(int pointerId) {
  for (PointerState& pointer : pointers_) {
    if (pointer.id == pointerId)
      return &pointer;
  }
  return nullptr;
}

void Input::OnDown(int pointerId, glm::vec2 position) {
  lastPosition_ = position;
  // A second down for a pointer already pressed keeps the first press position and emits nothing.
  if (Find(pointerId) != nullptr)
    return;
  pointers_.push_back({pointerId, position, position, false});
  // The primary state stands for all pointers together: a second finger finds it held and makes no
  // new press. It is set before the event goes out, so listeners already see it.
  Press(primary_, true);
  Emit(PointerEventType::Down, pointers_.back(), glm::vec2(0.0f));
}

void Input::OnMove(int pointerId, glm::vec2 position) {
  lastPosition_ = position;
  PointerState* pointer = Find(pointerId);
  // A pointer that isn't pressed, such as a hovering mouse, just updates the last position.
  if (pointer == nullptr)
    return;
  const glm::vec2 delta = position - pointer->position;
  if (delta == glm::vec2(0.0f))
    return;
  pointer->position = position;
  if (!pointer->dragging) {
    const glm::vec2 fromPress = position - pointer->pressPosition;
    // Squared lengths are compared, which avoids a square root. With a threshold of 10, moves from
    // x = 0 to 6 to 12 emit nothing at 6; at 12 BeginDrag and Drag both carry a delta of 6, the
    // last step, not 12.
    if (glm::dot(fromPress, fromPress) < dragThreshold_ * dragThreshold_)
      return;
    // Set before emitting so that BeginDrag itself reports dragging. It stays set until release,
    // even if the pointer comes back to where it was pressed.
    pointer->dragging = true;
    Emit(PointerEventType::BeginDrag, *pointer, delta);
  }
  Emit(PointerEventType::Drag, *pointer, delta);
}

void Input::OnUp(int pointerId, glm::vec2 position) {
  PointerState* pointer = Find(pointerId);
  if (pointer == nullptr) {
    lastPosition_ = position;
    return;
  }
  // Kept because OnMove overwrites the position, and the release events report the whole last
  // step.
  const glm::vec2 before = pointer->position;
  // A release away from the last reported position moves there first, so a quick flick still drags.
  OnMove(pointerId, position);
  // Copied after the move, so it has the final dragging flag, and before the erase, which ends the
  // use of the pointer into the vector.
  const PointerState released = *pointer;
  pointers_.erase(pointers_.begin() + (pointer - pointers_.data()));
  // Released when the last pointer lifts; with another still down this changes nothing.
  Press(primary_, !pointers_.empty());
  const glm::vec2 delta = position - before;
  Emit(PointerEventType::Up, released, delta);
  // A press ends in either EndDrag or Click. With a threshold of 10, down at (0, 0) and up at (0,
  // 50) gives Down, BeginDrag, Drag, Up, EndDrag.
  Emit(released.dragging ? PointerEventType::EndDrag : PointerEventType::Click, released, delta);
}

void Input::Emit(PointerEventType type, const PointerState& pointer, glm::vec2 delta) {
  const PointerEvent event{
      type, pointer.id, pointer.position, delta, pointer.pressPosition, pointer.dragging};
  ++dispatchDepth_;
  // Sinks added during the dispatch join from the next event on.
  const std::size_t count = sinks_.size();
  // Going by index matters here, as a listener that adds another may make the vector reallocate.
  for (std::size_t i = 0; i < count; ++i) {
    if (sinks_[i] != nullptr)
      sinks_[i]->OnPointerEvent(event);
  }
  // Slots cleared by RemoveListener are dropped once the outermost dispatch ends, when no loop
  // still counts on their positions.
  if (--dispatchDepth_ == 0)
    std::erase(sinks_, nullptr);
}

}  // namespace loftwing::engine

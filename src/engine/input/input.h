#pragma once
// The engine's input system: raw pointer and key events from a backend (the SDL window, or a test's
// script on the headless backend) become pointer gestures for the listeners of pointer_event.h and
// per-frame key flags, and game-controller axes and buttons. Owned by the runtime:
//
//   auto& input = runtime.AddSystem<Input>();        // at start-up
//   Input* input = runtime.GetSystem<Input>();       // anywhere later
//
// Raw events are queued and take effect in BeginFrame, the platform-events step at the start of the
// frame. Tests queue them ahead by whole frames to script taps and drags (see input_script.h).

#include <array>
#include <deque>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/input/gamepad.h"
#include "engine/input/key.h"
#include "engine/input/pointer_event.h"

namespace loftwing::engine {

struct RawInputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    GamepadAxisMoved,
    GamepadButtonDown,
    GamepadButtonUp
  };
  Kind kind = Kind::PointerMove;
  int pointerId = 0;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left, y up
  Key key = Key::Unknown;
  GamepadAxis axis = GamepadAxis::LeftX;
  GamepadButton button = GamepadButton::South;
  float value = 0.0f;  // the axis's new value
};

class Input final : public FrameSystem {
 public:
  static constexpr int kMousePointerId = -1;
  // Movement, in pixels from the press position, before a press becomes a drag.
  static constexpr float kDefaultDragThreshold = 10.0f;
  // The headless screen: the UI's reference resolution, so canvas tests work at scale 1.
  static constexpr glm::vec2 kDefaultScreenSize{1080.0f, 1920.0f};

  // Raw events, delivered at the BeginFrame `framesAhead` frames after the next one (0: the next).
  void Queue(const RawInputEvent& event, int framesAhead = 0);
  void PointerDown(int pointerId, glm::vec2 position, int framesAhead = 0);
  void PointerMove(int pointerId, glm::vec2 position, int framesAhead = 0);
  void PointerUp(int pointerId, glm::vec2 position, int framesAhead = 0);
  void KeyDown(Key key, int framesAhead = 0);
  void KeyUp(Key key, int framesAhead = 0);
  // A game controller's axis moved to `value` (clamped to its range), a button went down or up.
  // Several controllers share one set: the last report wins.
  void GamepadAxisMoved(GamepadAxis axis, float value, int framesAhead = 0);
  void GamepadButtonDown(GamepadButton button, int framesAhead = 0);
  void GamepadButtonUp(GamepadButton button, int framesAhead = 0);
  // Lifts every pressed pointer, held key and button where it is and centres the sticks (focus
  // lost: no release will come).
  void ReleaseAll();
  // The controller's part of that, for a controller unplugged.
  void ReleaseGamepad();

  // Keys: went down this frame, is down, went up this frame.
  bool GetKeyDown(Key key) const { return keys_[Index(key)].pressed; }
  bool GetKey(Key key) const { return keys_[Index(key)].held; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].released; }

  // Game controller: an axis's value, and a button went down this frame, is down, went up.
  float GetAxis(GamepadAxis axis) const { return axes_[static_cast<std::size_t>(axis)]; }
  bool GetButtonDown(GamepadButton button) const { return buttons_[Index(button)].pressed; }
  bool GetButton(GamepadButton button) const { return buttons_[Index(button)].held; }
  bool GetButtonUp(GamepadButton button) const { return buttons_[Index(button)].released; }

  // The primary button, as a mouse-first game reads it: held while any pointer (the mouse or a
  // finger) is down, going down with the first and up with the last.
  bool GetPrimaryDown() const { return primary_.pressed; }
  bool GetPrimary() const { return primary_.held; }
  bool GetPrimaryUp() const { return primary_.released; }

  // Pointers.
  bool IsPointerPressed(int pointerId) const;
  bool anyPointerPressed() const;
  // The last position any pointer reported (the mouse also reports while no button is down).
  glm::vec2 lastPointerPosition() const { return lastPosition_; }

  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Pixel size of the screen the positions refer to; the backend sets it on start and resize.
  glm::vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(glm::vec2 size) { screenSize_ = size; }

  void AddListener(PointerEventSink& sink);
  void RemoveListener(PointerEventSink& sink);

  SystemOrder order() const override { return SystemOrder::Input; }
  void BeginFrame() override;
  void EndFrame() override;

 private:
  struct KeyState {
    bool pressed = false;
    bool held = false;
    bool released = false;
  };
  struct PointerState {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    bool dragging = false;
  };

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  static std::size_t Index(GamepadButton button) { return static_cast<std::size_t>(button); }
  static void Press(KeyState& state, bool down);
  void Apply(const RawInputEvent& event);
  void OnDown(int pointerId, glm::vec2 position);
  void OnMove(int pointerId, glm::vec2 position);
  void OnUp(int pointerId, glm::vec2 position);
  PointerState* Find(int pointerId);
  void Emit(PointerEventType type, const PointerState& pointer, glm::vec2 delta);

  std::deque<std::vector<RawInputEvent>> pending_;
  std::vector<RawInputEvent> delivering_;
  std::array<KeyState, kKeyCount> keys_{};
  std::array<KeyState, kGamepadButtonCount> buttons_{};
  KeyState primary_;
  std::array<float, kGamepadAxisCount> axes_{};
  std::vector<PointerState> pointers_;
  std::vector<PointerEventSink*> sinks_;
  int dispatchDepth_ = 0;
  glm::vec2 lastPosition_{0.0f};
  glm::vec2 screenSize_ = kDefaultScreenSize;
  float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace loftwing::engine

#pragma once
// The engine's input system: raw pointer and key events from a backend (the SDL window, or a test's
// script on the headless backend) become pointer gestures for the listeners of pointer_event.h and
// per-frame key flags. Owned by the runtime:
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
#include "engine/input/key.h"
#include "engine/input/pointer_event.h"

namespace loftwing::engine {

struct RawInputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  Kind kind = Kind::PointerMove;
  int pointerId = 0;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left, y up
  Key key = Key::Unknown;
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
  // Lifts every pressed pointer and held key where it is (focus lost: no release will come).
  void ReleaseAll();

  // Keys: went down this frame, is down, went up this frame.
  bool GetKeyDown(Key key) const { return keys_[Index(key)].pressed; }
  bool GetKey(Key key) const { return keys_[Index(key)].held; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].released; }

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

  static int Index(Key key) { return static_cast<int>(key); }
  void Apply(const RawInputEvent& event);
  void OnDown(int pointerId, glm::vec2 position);
  void OnMove(int pointerId, glm::vec2 position);
  void OnUp(int pointerId, glm::vec2 position);
  PointerState* Find(int pointerId);
  void Emit(PointerEventType type, const PointerState& pointer, glm::vec2 delta);

  std::deque<std::vector<RawInputEvent>> pending_;
  std::vector<RawInputEvent> delivering_;
  std::array<KeyState, kKeyCount> keys_{};
  std::vector<PointerState> pointers_;
  std::vector<PointerEventSink*> sinks_;
  int dispatchDepth_ = 0;
  glm::vec2 lastPosition_{0.0f};
  glm::vec2 screenSize_ = kDefaultScreenSize;
  float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace loftwing::engine

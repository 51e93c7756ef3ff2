#pragma once
// Routes pointer events to the UI: finds the topmost raycast-target graphic under the pointer
// (topmost canvas first, later siblings over earlier ones, children over their parent, clipped by
// masks, skipping branches whose canvas groups let the pointer through) and calls the receivers of
// pointer_handlers.h on it or on its nearest ancestor that receives the event. UiSystem feeds it
// Input's events; tests may call Dispatch directly. The graphics it considers are those in its
// registry of raycast targets whose rectangle may hold the point (raycast_targets.h).

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/raycast_targets.h"

namespace loftwing::engine {

class Graphic;
class UiSystem;

class EventSystem {
 public:
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  void Dispatch(const PointerEvent& event);
  // The topmost graphic that takes the pointer at a screen point, or nullptr.
  Graphic* Raycast(glm::vec2 screenPoint);

  // Graphics join while enabled.
  RaycastTargets& targets() { return targets_; }

 private:
  struct Press {
    int pointerId = 0;
    Ref<GameObject> hit;
    Ref<GameObject> pressed;  // receives Up
    Ref<GameObject> click;
    Ref<GameObject> drag;
  };

  Press* Find(int pointerId);
  void Release(int pointerId);

  UiSystem& ui_;
  RaycastTargets targets_;
  std::vector<Graphic*> candidates_;  // scratch of Raycast
  std::vector<Press> presses_;
};

}  // namespace loftwing::engine

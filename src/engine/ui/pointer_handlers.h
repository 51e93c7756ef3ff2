#pragma once
// The receiver interfaces of the UI's pointer events. A component implements the ones it wants;
// the event system calls them on the object hit by the pointer, or on its nearest ancestor that has
// a receiver for the event (receivers inside a non-interactable canvas group are passed over).
//
// Which object receives what, for one pointer:
//   Down       the receiver of Down above the topmost raycast-target graphic under the pointer
//   BeginDrag, Drag, EndDrag   the receiver of Drag found at Down (a scroll view behind a button)
//   Up         the receiver of Down (or of Click when there is none); sent early, at BeginDrag,
//   when
//              the drag goes to another object
//   Click      the receiver of Click found at Down, when the pointer is released over it undragged

#include "engine/core/ref.h"
#include "engine/input/pointer_event.h"

namespace loftwing::engine {

class GameObject;

struct PointerEventData : PointerEvent {
  // The object of the topmost graphic under the pointer at this event (none over empty space).
  Ref<GameObject> hit;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace loftwing::engine

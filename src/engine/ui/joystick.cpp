/*
 * Turns pointer positions into a direction measured in base radii. A press places and shows a
 * movable base, then runs the drag code, so input and handle are set from the first touch; each
 * later drag recomputes them, and release clears them. The stored input is already limited to
 * length 1, and the getters only read it.
 */
#include "engine/ui/joystick.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::engine {

RectTransform* Joystick::base() const {
  GameObject* object = base_.get();
  return object != nullptr ? RectTransform::Of(*object) : nullptr;
}

RectTransform* Joystick::handle() const {
  GameObject* object = handle_.get();
  return object != nullptr ? RectTransform::Of(*object) : nullptr;
}

void Joystick::SetBase(RectTransform* base) {
  base_ = base != nullptr ? &base->gameObject() : nullptr;
}

void Joystick::SetHandle(RectTransform* handle) {
  handle_ = handle != nullptr ? &handle->gameObject() : nullptr;
}

void Joystick::ShowBase(bool shown) {
  if (GameObject* object = base_.get())
    object->SetActive(shown);
}

void Joystick::Start() {
  if (kind != Kind::Fixed)
    ShowBase(false);
}

void Joystick::OnPointerDown(const PointerEventData& event) {
  RectTransform* pad = base();
  RectTransform* area = RectTransform::Of(gameObject());
  if (kind != Kind::Fixed && pad != nullptr && area != nullptr) {
    // The base's centre goes under the finger, in the touch area's space.
    const glm::vec2 local = area->WorldToLocal(event.position);
    const Rect zone = area->rect();
    const glm::vec2 low = zone.position + zone.size * pad->anchorMin();
    const glm::vec2 high = zone.position + zone.size * pad->anchorMax();
    // The anchored position is measured from this point, the pivot's place between the two
    // anchors.
    const glm::vec2 reference = low + (high - low) * pad->pivot();
    // Positioning moves the pivot, not the centre: with pivot 0 and a base 200 wide, the pivot
    // must sit 100 left of the finger.
    const glm::vec2 pivotOffset = (pad->pivot() - glm::vec2(0.5f)) * pad->rect().size;
    pad->SetAnchoredPosition(local - reference + pivotOffset);
    ShowBase(true);
  }
  OnDrag(event);
}

void Joystick::OnDrag(const PointerEventData& event) {
  RectTransform* pad = base();
  if (pad == nullptr)
    return;
  const Rect circle = pad->rect();
  const float radius = circle.width() * 0.5f;
  if (radius <= 0.0f)
    return;
  glm::vec2 pull = (pad->WorldToLocal(event.position) - circle.center()) / radius;
  if (axes == Axes::Horizontal)
    pull.y = 0.0f;
  if (axes == Axes::Vertical)
    pull.x = 0.0f;
  const float length = glm::length(pull);
  if (kind == Kind::Dynamic && length > moveThreshold) {
    // Moves the base by the excess only: radius 100, threshold 1 and a pull of 1.5 shift it 50
    // units towards the finger. The input below still uses the pull measured before the move.
    const glm::vec2 follow = pull / length * (length - moveThreshold) * radius;
    pad->SetAnchoredPosition(pad->anchoredPosition() + follow);
  }
  // Pulls beyond the dead zone are not rescaled: with a zone of 0.2, a pull of 0.2 reads 0 and one
  // of 0.3 reads 0.3.
  if (length <= deadZone || length == 0.0f) {
    input_ = glm::vec2(0.0f);
  } else {
    input_ = length > 1.0f ? pull / length : pull;
  }
  if (RectTransform* knob = handle())
    knob->SetAnchoredPosition(input_ * radius * handleRange);
}

void Joystick::OnPointerUp(const PointerEventData& /*event*/) {
  input_ = glm::vec2(0.0f);
  if (RectTransform* knob = handle())
    knob->SetAnchoredPosition(glm::vec2(0.0f));
  if (kind != Kind::Fixed)
    ShowBase(false);
}

}  // namespace loftwing::engine

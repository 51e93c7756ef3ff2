/*
 * Keeps a value inside a range, shows it through the anchors of the fill and the handle, and lets
 * the pointer move it. Changes of value, range or whole-number mode all go through Set, which
 * cleans the value, places the rectangles and then raises the event. A press or drag runs the
 * other way: screen point to fraction along the control, fraction to value, value to Set. The
 * direction affects only how a fraction maps to a place, not the value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::engine {

float Slider::Clean(float value) const {
  // std::clamp needs its bounds in order, so a range given backwards is sorted here.
  // normalizedValue keeps the given order: with a range of 10 to 0, the value 10 is at fraction 0.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  float clean = std::clamp(value, low, high);
  if (wholeNumbers_)
    clean = std::nearbyint(clean);
  return clean;
}

void Slider::Set(float value, bool notify) {
  const float clean = Clean(value);
  const bool changed = clean != value_;
  value_ = clean;
  ShowValue();
  // Raised last, so a listener that reads the slider finds the new value already stored and shown.
  if (changed && notify)
    onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below.
  if (maxValue_ == minValue_)
    return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  ShowValue();
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill != nullptr ? &fill->gameObject() : nullptr;
  ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle != nullptr ? &handle->gameObject() : nullptr;
  ShowValue();
}

void Slider::ShowValue() {
  const bool vertical =
      direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const bool reversed =
      direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  // Anchors count from the left and bottom, so reversed directions mirror the fraction. At a
  // quarter of the range, RightToLeft gives 0.75: the fill spans 0.75 to 1 and the handle sits at
  // 0.75.
  const float at = reversed ? 1.0f - normalizedValue() : normalizedValue();
  if (GameObject* object = fill_.get()) {
    if (RectTransform* fill = RectTransform::Of(*object)) {
      glm::vec2 low(0.0f);
      glm::vec2 high(1.0f);
      (reversed ? low : high)[axis] = at;
      fill->SetAnchors(low, high);
    }
  }
  if (GameObject* object = handle_.get()) {
    if (RectTransform* handle = RectTransform::Of(*object)) {
      glm::vec2 low(0.0f);
      glm::vec2 high(1.0f);
      low[axis] = at;
      high[axis] = at;
      handle->SetAnchors(low, high);
    }
  }
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
  RectTransform* self = RectTransform::Of(gameObject());
  if (self == nullptr)
    return;
  const Rect area = self->rect();
  const glm::vec2 local = self->WorldToLocal(screenPoint);
  const bool vertical =
      direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (area.size[axis] <= 0.0f)
    return;
  float fraction = (local[axis] - area.position[axis]) / area.size[axis];
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) {
    fraction = 1.0f - fraction;
  }
  SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable())
    FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (IsInteractable())
    FollowPointer(event.position);
}

}  // namespace loftwing::engine

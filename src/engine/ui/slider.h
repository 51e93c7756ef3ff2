#pragma once
// A value between a minimum and a maximum set by pressing or dragging along the control: the fill
// rectangle grows to the value and the handle sits at it. Whole-number sliders snap to integers.
// Setting the value raises onValueChanged when it changes (SetValueWithoutNotify does not).

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  // The fill stretches from the start to the value; the handle is anchored at the value. Both are
  // placed in their parents' rectangles.
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

 private:
  float Clean(float value) const;
  void Set(float value, bool notify);
  void ShowValue();
  void FollowPointer(glm::vec2 screenPoint);

  Ref<GameObject> fill_;
  Ref<GameObject> handle_;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
};

}  // namespace loftwing::engine

#pragma once
// Tells where a slider was left: when the pointer is let go over the slider, EndDrag carries the
// slider's value (for a setting saved once the drag ends rather than on every step).

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

namespace loftwing::game {

class SliderDrag : public engine::Component, public engine::IPointerUpHandler {
 public:
  engine::UiEvent<float> EndDrag;

  // The value of the slider on this object (0 without one).
  float SliderValue() const;

  void OnPointerUp(const engine::PointerEventData& event) override;
};

}  // namespace loftwing::game

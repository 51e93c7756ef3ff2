/*
 * Passes the value of the slider on its own object to EndDrag's listeners when the pointer is
 * released.
 */
#include "game/ui/widgets/slider_drag.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/slider.h"

namespace loftwing::game {

float SliderDrag::SliderValue() const {
  const auto* slider = gameObject().GetComponent<engine::Slider>();
  return slider != nullptr ? slider->value() : 0.0f;
}

void SliderDrag::OnPointerUp(const engine::PointerEventData& event) {
  const engine::GameObject* over = event.hit.get();
  // A release over nothing, or outside this object's hierarchy, raises no event.
  if (over == nullptr || !over->transform().IsChildOf(transform()))
    return;
  EndDrag.Invoke(SliderValue());
}

}  // namespace loftwing::game

/*
 * Raises onClick for a pointer click, but only while the control is interactable.
 */
#include "engine/ui/button.h"

namespace loftwing::engine {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable())
    onClick.Invoke();
}

}  // namespace loftwing::engine

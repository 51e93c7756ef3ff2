/*
 * Flips a state on each accepted click, updates the mark to match, and then tells listeners, so
 * they see the new state; setting the same state again does nothing.
 */
#include "engine/ui/toggle.h"

namespace loftwing::engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_)
    return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable())
    SetIsOn(!isOn_);
}

void Toggle::ShowState() {
  if (Graphic* mark = graphic_.get())
    mark->setEnabled(isOn_);
}

}  // namespace loftwing::engine

#pragma once
// A pressable control: a click (press and release over it without dragging away) while
// interactable raises onClick.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace loftwing::engine

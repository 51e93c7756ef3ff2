#pragma once
// A popup's close button: a click on the button of its own object closes the topmost open popup.

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace loftwing::game {

class PopupCloseButton : public engine::Component {
 public:
  void Start() override;

 private:
  engine::UiConnection click_;
};

}  // namespace loftwing::game

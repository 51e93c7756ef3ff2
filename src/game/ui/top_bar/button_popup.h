#pragma once
// A button that opens (or, with isOpen false, closes) one popup by its id, with a medium haptic.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class ButtonPopup : public engine::Component {
 public:
  void Awake() override;

  void Pressed();

  // Set on the scene object.
  PopupId popupName = PopupId::settings;
  bool isOpen = true;
  engine::Ref<engine::Button> btn;

 private:
  engine::UiConnection click_;
};

}  // namespace loftwing::game

#pragma once
// The notice that a spin costs more coins than the player has ("spinnerNotEnough"). Its shop
// button is there for the shop the game does not have yet: it does nothing.

#include "engine/core/ref.h"
#include "game/framework/popups/popup.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class SpinnerNotEnough : public Popup {
 public:
  engine::Button* MainButton() const override { return buttonClose.get(); }
  // Set on the scene object.
  engine::Ref<engine::Button> buttonGoToShop;
  engine::Ref<engine::Button> buttonClose;

 protected:
  void OnShowing(const PopupData& inData) override;
};

}  // namespace loftwing::game

/*
 * Prepares the notice at each showing: the base popup goes first, then the shop button is made
 * pressable and the layout logging starts.
 */
#include "game/progression/spinner/spinner_not_enough.h"

#include "engine/ui/button.h"
#include "game/framework/ui_animation/layout_lines.h"

namespace loftwing::game {

void SpinnerNotEnough::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  if (engine::Button* shop = buttonGoToShop.get())
    shop->SetInteractable(true);
  StartRoutine(LogLayoutWhenShown(
      *this, {{"buttonGoToShop", buttonGoToShop}, {"buttonClose", buttonClose}}));
}

}  // namespace loftwing::game

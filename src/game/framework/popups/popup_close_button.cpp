/*
 * Ties the click to the manager, looked up at each click, so the button needs no link to a
 * particular popup.
 */
#include "game/framework/popups/popup_close_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/framework/log/logger.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {

void PopupCloseButton::Start() {
  button_ = gameObject().GetComponent<engine::Button>();
  if (!button_) {
    Logger::LogWarning("PopupCloseButton", "\"" + gameObject().name() + "\" has no button.");
    return;
  }
  listener_ = button_->onClick.AddListener([] {
    if (PopupManager* manager = PopupManager::Instance())
      manager->CloseActivePopup();
  });
}

void PopupCloseButton::OnDestroy() {
  // The button may be gone already, or was never found in Start; either way there is no listener
  // left to remove.
  if (engine::Button* button = button_.get())
    button->onClick.RemoveListener(listener_);
}

}  // namespace loftwing::game

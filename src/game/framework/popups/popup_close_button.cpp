/*
 * Connects its button's click to the popup manager once, at start; without a button it only logs a
 * warning.
 */
#include "game/framework/popups/popup_close_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/framework/log/logger.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {

void PopupCloseButton::Start() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (button == nullptr) {
    Logger::LogWarning("PopupCloseButton", "\"" + gameObject().name() + "\" has no button.");
    return;
  }
  // The manager is looked up at each click, so none need exist yet when this runs.
  click_ = button->onClick.Connect([] {
    if (PopupManager* manager = PopupManager::Instance())
      manager->CloseActivePopup();
  });
}

}  // namespace loftwing::game

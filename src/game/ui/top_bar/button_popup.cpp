/*
 * Awake ties the button's click to Pressed, which plays the haptic first and then has the popup
 * manager show or hide the popup.
 */
#include "game/ui/top_bar/button_popup.h"

#include <string>

#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {

void ButtonPopup::Awake() {
  // A button set in the scene wins over one found on the same object; with neither, no click is
  // connected.
  if (!btn)
    btn = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = btn.get())
    click_ = button->onClick.Connect([this] { Pressed(); });
}

void ButtonPopup::Pressed() {
  engine::Haptics::Of(runtime()).Play(engine::HapticPreset::MediumImpact);
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr)
    return;
  const std::string id(Name(popupName));
  if (isOpen) {
    popups->Show(id);
  } else {
    popups->Hide(id, true);
  }
}

}  // namespace loftwing::game

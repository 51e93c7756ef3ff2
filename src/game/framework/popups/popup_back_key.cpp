/*
 * Polls two keys each frame and sends at most one press to the last popup on the manager's stack,
 * Escape taking precedence over Enter.
 */
#include "game/framework/popups/popup_back_key.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {

void PopupBackKey::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr)
    return;
  const bool back = input->GetKeyDown(engine::Key::Escape);
  const bool enter = input->GetKeyDown(engine::Key::Enter);
  if (!back && !enter)
    return;
  PopupManager* popups = PopupManager::Instance();
  Popup* top = popups != nullptr && !popups->activePopups().empty()
                   ? popups->activePopups().back().get()
                   : nullptr;
  if (top == nullptr) {
    if (back && nothingOpen)
      nothingOpen();
    return;
  }
  // Returns even when the popup refuses to close: the refused Escape is swallowed, and an Enter
  // pressed in the same frame is dropped with it.
  if (back) {
    if (top->CanAndroidBackClose())
      top->BackPressed();
    return;
  }
  engine::Button* main = top->MainButton();
  if (main != nullptr && main->gameObject().activeInHierarchy() && main->IsInteractable())
    main->onClick.Invoke();
}

}  // namespace loftwing::game

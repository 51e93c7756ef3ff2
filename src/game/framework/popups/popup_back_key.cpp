#include "game/framework/popups/popup_back_key.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {

void PopupBackKey::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr || !input->GetKeyDown(engine::Key::Escape))
    return;
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr || popups->activePopups().empty())
    return;
  const Popup* top = popups->activePopups().back().get();
  if (top != nullptr && top->CanAndroidBackClose())
    popups->CloseActivePopup();
}

}  // namespace loftwing::game

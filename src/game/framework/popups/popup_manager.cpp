/*
 * Maps ids to registered popups and keeps the open stack in step with what the popups themselves
 * report. An entry is pushed only after a popup agrees to show, and is taken out when the popup
 * calls back through OnPopupHiding, so a popup that hides itself also leaves the stack.
 */
#include "game/framework/popups/popup_manager.h"

#include <algorithm>

#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void PopupManager::Awake() {
  SingletonComponent<PopupManager>::Awake();
  activePopups_.clear();
  for (const PopupInfo& info : popupInfos) {
    if (Popup* popup = info.popup.get())
      popup->Initialize();
  }
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed) {
  Popup* popup = GetPopupById(id);
  if (popup == nullptr) {
    Logger::LogError("PopupController", "Popup with id " + id + " does not exist");
    return;
  }
  if (!popup->Show(inData, std::move(popupClosed)))
    return;
  // Stacked before the announcement, so listeners already find the popup in activePopups.
  activePopups_.emplace_back(popup);
  Announce(Events::POPUP_OPENED, id);
}

void PopupManager::Hide(const std::string& id, bool cancelled) {
  Popup* popup = GetPopupById(id);
  if (popup == nullptr)
    return;
  popup->Hide(cancelled);
  const auto open =
      std::find(activePopups_.begin(), activePopups_.end(), engine::Ref<Popup>(popup));
  if (open != activePopups_.end())
    activePopups_.erase(open);
  Announce(Events::POPUP_CLOSED, id);
}

bool PopupManager::CloseActivePopup() {
  // Popups destroyed while open leave dead entries behind; they are not open any more.
  std::erase_if(activePopups_, [](const engine::Ref<Popup>& popup) { return !popup.alive(); });
  if (activePopups_.empty())
    return false;
  // The entry is not popped here: hiding leads through the popup's OnHiding to OnPopupHiding,
  // which removes it.
  activePopups_.back()->Hide(true);
  return true;
}

void PopupManager::OnPopupHiding(Popup& popup) {
  const auto open =
      std::find(activePopups_.rbegin(), activePopups_.rend(), engine::Ref<Popup>(popup));
  // A reverse iterator's base() lies one past its element: for a match at index 1, open.base() is
  // index 2 and next(open).base() is index 1, the one to erase.
  if (open != activePopups_.rend())
    activePopups_.erase(std::next(open).base());
  Announce(Events::POPUP_CLOSED, GetPopupId(popup));
}

Popup* PopupManager::GetPopupById(std::string_view id) const {
  for (const PopupInfo& info : popupInfos) {
    // The first match decides: if its popup has been destroyed the result is null, even when a
    // later entry has the same id.
    if (info.popupId == id)
      return info.popup.get();
  }
  return nullptr;
}

std::string PopupManager::GetPopupId(const Popup& popup) const {
  for (const PopupInfo& info : popupInfos) {
    if (info.popup == &popup)
      return info.popupId;
  }
  return {};
}

void PopupManager::Announce(const char* eventName, const std::string& id) {
  EventManager::TriggerEvent(eventName, EventParam({.paramStr = id}));
}

}  // namespace loftwing::game

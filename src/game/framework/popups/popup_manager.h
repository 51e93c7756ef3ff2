#pragma once
// Opens and closes the game's popups by id (the names of PopupId), keeps the stack of open ones
// (the last is the topmost) and announces openings and closings on the event bus with the id as
// paramStr. The registry is set on the scene object before the manager's creation step, which puts
// every registered popup in its hidden state.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "game/framework/events/event_name.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/popup_info.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class PopupManager : public SingletonComponent<PopupManager> {
 public:
  struct Events {
    LOFTWING_EVENT(POPUP_OPENED);
    LOFTWING_EVENT(POPUP_CLOSED);
  };

  std::vector<PopupInfo> popupInfos;

  void Awake() override;

  void Show(const std::string& id, const PopupData& inData = {}, PopupClosed popupClosed = {});
  void Hide(const std::string& id, bool cancelled);
  // Hides the topmost open popup as cancelled; false when none is open.
  bool CloseActivePopup();
  // Called by a popup that starts hiding, however it was closed.
  void OnPopupHiding(Popup& popup);

  Popup* GetPopupById(std::string_view id) const;
  // The id of the popup's first registration; empty when it has none.
  std::string GetPopupId(const Popup& popup) const;
  const std::vector<engine::Ref<Popup>>& activePopups() const { return activePopups_; }

 private:
  static void Announce(const char* eventName, const std::string& id);

  std::vector<engine::Ref<Popup>> activePopups_;
};

}  // namespace loftwing::game

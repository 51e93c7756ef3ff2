/*
 * Builds or refreshes the list's entries, then counts the challenges waiting for the player and
 * publishes the number. CreateChallenges and UpdateChallenges both end by restarting ShowList,
 * which waits for the end of the frame, scrolls to the top, counts again and logs the entries'
 * layout lines. Entry refs are resolved and checked at each use, so an entry that has gone is
 * skipped.
 */
#include "game/progression/challenges/challenge_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/popups/popup_manager.h"
#include "game/progression/challenges/challenge_item.h"
#include "game/progression/challenges/challenge_manager.h"

namespace loftwing::game {
namespace {
constexpr const char* kTag = "ChallengeController";
}

// Destroys the entries' whole game objects, not just their components, before dropping the refs
// that lead to them.
void ChallengeController::ClearItems() {
  for (const engine::Ref<ChallengeItem>& item : challengeItems) {
    if (ChallengeItem* entry = item.get())
      runtime().Destroy(entry->gameObject());
  }
  challengeItems.clear();
}

// The old entries go first, so without a manager or a parent the list is left empty.
void ChallengeController::CreateChallenges(int level) {
  ClearItems();
  ChallengeManager* manager = ChallengeManager::Instance();
  engine::GameObject* parent = content.get();
  if (manager == nullptr || parent == nullptr)
    return;
  const int count = static_cast<int>(manager->GetChallenges().size());
  for (int i = 0; i < count; ++i) {
    engine::GameObject* made =
        runtime().templates().Instantiate(itemTemplate, &parent->transform());
    ChallengeItem* item = made != nullptr ? made->GetComponent<ChallengeItem>() : nullptr;
    // A template without a ChallengeItem ends the build at once: the error is logged once rather
    // than per challenge, and the object just made is destroyed because no list entry would own
    // it.
    if (item == nullptr) {
      Logger::LogError(kTag,
                       "The entry template \"" + itemTemplate + "\" builds no challenge entry");
      if (made != nullptr)
        runtime().Destroy(*made);
      return;
    }
    // The index counts from 0, the order and the level number from 1: i = 2 with level = 4 shows
    // challenge 2 as entry 3 for level number 5.
    item->SetItem(*manager, i, i + 1, level + 1);
    challengeItems.emplace_back(*item);
  }
  // Stopping the previous routine keeps two calls in one frame from scrolling and logging twice.
  StopRoutine(showing_);
  showing_ = StartRoutine(ShowList());
}

void ChallengeController::UpdateChallenges(int level) {
  for (const engine::Ref<ChallengeItem>& item : challengeItems) {
    if (ChallengeItem* entry = item.get())
      entry->SetItem(level + 1);
  }
  // Counted after the loop, because SetItem may just have put challenges on sale.
  NotificationCount();
  StopRoutine(showing_);
  showing_ = StartRoutine(ShowList());
}

engine::Routine ChallengeController::ShowList() {
  co_await engine::WaitForEndOfFrame();
  if (engine::ScrollView* view = scrollbar.get())
    view->SetVerticalNormalizedPosition(1.0f);
  NotificationCount();
  for (const engine::Ref<ChallengeItem>& item : challengeItems) {
    if (const ChallengeItem* entry = item.get())
      entry->LogLayout();
  }
}

void ChallengeController::NotificationCount() {
  if (challengeItems.empty())
    return;
  notificationCounter = 0;
  for (const engine::Ref<ChallengeItem>& item : challengeItems) {
    const ChallengeItem* entry = item.get();
    const ChallengeModel* model = entry != nullptr ? entry->Model() : nullptr;
    if (model != nullptr &&
        (model->state == ChallengeState::OnSale || model->state == ChallengeState::New))
      ++notificationCounter;
  }
  ChallengeManager* manager = ChallengeManager::Instance();
  PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
  const std::string unlock(Name(PopupId::challenge_unlock));
  // The unlock announcement comes with the menu screens; until a popup is registered under its
  // id, the flag waits for it.
  if (notificationCounter > 0 && manager != nullptr && !manager->challenge_unlock_showed &&
      popups != nullptr && popups->GetPopupById(unlock) != nullptr) {
    // Set in memory here; it reaches the save file when ChallengeManager::Save next runs.
    manager->challenge_unlock_showed = true;
    popups->Show(unlock);
  }
  // A count of 0 is sent too, so listeners learn when nothing is waiting any more.
  EventManager::TriggerEvent(
      GameConstants::MENU_SYSTEM_EVENTS::BOTTOMBAR_NOTIFICATION_COUNT,
      EventParam({.paramInt = notificationCounter, .paramStr = kBadgeScreen}));
}

}  // namespace loftwing::game

/*
 * Keeps the paged view, the marked bottom-bar button and the layout log on the same page. Presses,
 * page changes reported by the view, requests by name and the unlock event all end in SelectPage,
 * which marks one button, resets the others and restarts a delayed log. Bottom-bar entries, pages
 * and page controls are matched by index alone.
 */
#include "game/ui/menu/menu_system_ui_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/paged_scroll_view.h"
#include "game/progression/challenges/challenge_controller.h"
#include "game/progression/challenges/challenge_item.h"
#include "game/ui/menu/bottombar_button.h"

namespace loftwing::game {

void MenuSystemUIController::Awake() {
  subscriptions_.ListenWhileEnabled(*this,
                                    GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_UNLOCK_CLICKED,
                                    &MenuSystemUIController::OnChallengeUnlockClicked);
  for (std::size_t i = 0; i < bottombarButtons.size(); ++i) {
    BottombarButton* entry = bottombarButtons[i].get();
    engine::Button* button = entry != nullptr ? entry->button.get() : nullptr;
    if (button == nullptr)
      continue;
    // Captured by value, since `i` moves on. Skipped entries still use up their index, so the
    // third button turns to page 2 even when the second is missing.
    const int page = static_cast<int>(i);
    clicks_.push_back(button->onClick.Connect([this, page] {
      if (engine::PagedScrollView* view = scrollSnap.get())
        view->GoToPage(page, false);
      // Called directly as well as through onPageChanged, so the button is marked even when there
      // is no paged view.
      SelectPage(page);
    }));
  }
  if (engine::PagedScrollView* view = scrollSnap.get())
    pageChanged_ = view->onPageChanged.Connect([this](int page) { SelectPage(page); });
}

int MenuSystemUIController::currentPage() const {
  const engine::PagedScrollView* view = scrollSnap.get();
  // Without a view the first page counts as the current one.
  return view != nullptr ? view->currentPage() : 0;
}

void MenuSystemUIController::ShowPage(ScreenID page) {
  for (std::size_t i = 0; i < bottombarButtons.size(); ++i) {
    const BottombarButton* entry = bottombarButtons[i].get();
    // The names come from BottombarButton::Setup, so no page is found before that has run. The
    // first match wins.
    if (entry == nullptr || entry->contentName() != Name(page))
      continue;
    if (engine::PagedScrollView* view = scrollSnap.get())
      view->GoToPage(static_cast<int>(i), false);
    SelectPage(static_cast<int>(i));
    return;
  }
}

void MenuSystemUIController::SelectPage(int page) {
  for (std::size_t i = 0; i < bottombarButtons.size(); ++i) {
    BottombarButton* entry = bottombarButtons[i].get();
    if (entry == nullptr)
      continue;
    // An index that fits no entry leaves every button at rest.
    if (static_cast<int>(i) == page) {
      entry->SetButtonActive(selectedColor);
    } else {
      entry->SetButtonDisable();
    }
  }
  // One press can lead here twice, and pages may turn quickly; stopping the earlier routine leaves
  // only the latest selection to be logged.
  StopRoutine(logging_);
  logging_ = StartRoutine(LogPageWhenSettled(page));
}

engine::Routine MenuSystemUIController::LogPageWhenSettled(int page) {
  const engine::PagedScrollView* view = scrollSnap.get();
  // Waits out the snap and then the frame, so the controls are logged where they come to rest.
  co_await engine::WaitForSeconds(view != nullptr ? view->snapDuration : 0.0f);
  co_await engine::WaitForEndOfFrame();
  // The view may have turned on during the wait, in which case this page's lines would describe
  // controls no longer in view.
  if (page < 0 || page != currentPage())
    co_return;
  if (static_cast<std::size_t>(page) < pageButtons.size())
    LogLayoutButtons(pageButtons[static_cast<std::size_t>(page)]);
  std::vector<LayoutButton> bar;
  for (const engine::Ref<BottombarButton>& ref : bottombarButtons) {
    if (const BottombarButton* entry = ref.get())
      bar.push_back({"bottombar_" + entry->contentName(), entry->button});
  }
  LogLayoutButtons(bar);
  // The view may report more pages than there are bottom-bar entries, hence the bound check.
  const BottombarButton* entry = static_cast<std::size_t>(page) < bottombarButtons.size()
                                     ? bottombarButtons[static_cast<std::size_t>(page)].get()
                                     : nullptr;
  const ChallengeController* list = challengeController.get();
  if (entry == nullptr || list == nullptr ||
      entry->contentName() != ChallengeController::kBadgeScreen)
    co_return;
  // Challenge items log themselves, and only when the page's button carries the challenge list's
  // kBadgeScreen name.
  for (const engine::Ref<ChallengeItem>& item : list->challengeItems) {
    if (const ChallengeItem* shown = item.get())
      shown->LogLayout();
  }
}

void MenuSystemUIController::OnChallengeUnlockClicked(const EventParam& /*param*/) {
  ShowPage(ScreenID::Challenge);
}

}  // namespace loftwing::game

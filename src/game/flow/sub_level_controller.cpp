/*
 * Builds one mark per sub-level in Start and sets each from the current index, then completes the
 * last one when the level's completion popup opens. The popup handler works on what Start left in
 * items, so it does nothing when the row was hidden or no mark was made.
 */
#include "game/flow/sub_level_controller.h"

#include "engine/core/runtime.h"
#include "game/flow/level_manager.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {

void SubLevelController::Awake() {
  subscriptions_.ListenWhileEnabled(*this, PopupManager::Events::POPUP_OPENED,
                                    &SubLevelController::OnPopupOpened);
}

void SubLevelController::Start() {
  LevelManager* levels = LevelManager::Instance();
  engine::GameObject* container = containerSublevels.get();
  if (levels == nullptr || container == nullptr)
    return;
  const int count = levels->CalculateSublevelCount();
  if (count < 2) {
    container->SetActive(false);
    return;
  }
  for (int i = 0; i < count; ++i) {
    engine::GameObject* made =
        runtime().templates().Instantiate(subLevelItem, &container->transform());
    SubLevelItem* item = made != nullptr ? made->GetComponent<SubLevelItem>() : nullptr;
    if (item == nullptr)
      continue;
    const int current = levels->currSubLevelIndex;
    // With three sub-levels and current index 1, the marks come out Completed, Current, Locked.
    item->SetState(i < current    ? SubLevelItem::State::Completed
                   : i == current ? SubLevelItem::State::Current
                                  : SubLevelItem::State::Locked);
    items.emplace_back(item);
  }
}

void SubLevelController::OnPopupOpened(const EventParam& param) {
  const engine::GameObject* container = containerSublevels.get();
  // An event sent without a paramStr compares unequal to the name and is ignored here.
  if (param.paramStr != Name(PopupId::level_completed) || container == nullptr ||
      !container->activeSelf() || items.empty()) {
    return;
  }
  if (SubLevelItem* last = items.back().get())
    last->SetState(SubLevelItem::State::Completed);
}

}  // namespace loftwing::game

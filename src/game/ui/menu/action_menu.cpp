/*
 * Brings a menu's items into view one after another and publishes each press as an event. On
 * activation the controller puts the items outside, then builds a sequence that returns them to
 * the places recorded in Awake. Those recorded places are the base for every later move, in or
 * out. The entry sequence is kept in one reference and is killed before the items are placed,
 * shown or hidden.
 */
#include "game/ui/menu/action_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

const char* Name(ActionMenuItemId id) {
  switch (id) {
    case ActionMenuItemId::shop:
      return "shop";
    case ActionMenuItemId::daily_reward:
      return "daily_reward";
    case ActionMenuItemId::challenge:
      return "challenge";
    case ActionMenuItemId::settings:
      return "settings";
    case ActionMenuItemId::trophy:
      return "trophy";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "";
}

void ActionMenuItem::Awake() {
  if (engine::Button* button = btnSelect.get()) {
    click_ = button->onClick.Connect([this] {
      EventManager::TriggerEvent(GameConstants::MENU_EVENTS::ACTION_MENU_CLICKED,
                                 EventParam({.paramStr = Name(itemId)}));
    });
  }
}

void ActionMenuController::Awake() {
  // A top menu keeps the default offset, which it never reads: PlaceOutside and Hide scale its
  // items instead of moving them.
  if (menuPosition == MenuPosition::right)
    outsidePositionX = kOutsideX;
  else if (menuPosition == MenuPosition::left)
    outsidePositionX = -kOutsideX;
  std::vector<ActionMenuItem*> found;
  gameObject().GetComponentsInChildren<ActionMenuItem>(found, true);
  for (ActionMenuItem* item : found) {
    // The items' built places, taken before they are first sent outside.
    if (const engine::RectTransform* rect = engine::RectTransform::Of(item->gameObject()))
      item->initialPosition = rect->anchoredPosition();
    menuItems.emplace_back(*item);
  }
}

void ActionMenuController::OnEnable() {
  // Must come before Show, which sets only the end values. An item built at x = 20 in a right menu
  // is put at 320 and then slides back to 20; in a left menu it starts from -280.
  PlaceOutside();
  Show();
}

void ActionMenuController::KillSequence() {
  if (engine::Tween* running = showMenuSequence_.get())
    running->Kill();
  showMenuSequence_.reset();
}

void ActionMenuController::ForEachItem(
    const std::function<void(ActionMenuItem&, engine::RectTransform&)>& action) {
  // Items whose reference is empty or that have no RectTransform are skipped, so the actions can
  // take both by reference.
  for (const engine::Ref<ActionMenuItem>& ref : menuItems) {
    ActionMenuItem* item = ref.get();
    if (engine::RectTransform* rect =
            item ? engine::RectTransform::Of(item->gameObject()) : nullptr)
      action(*item, *rect);
  }
}

void ActionMenuController::PlaceOutside() {
  KillSequence();
  ForEachItem([this](ActionMenuItem& item, engine::RectTransform& rect) {
    if (menuPosition == MenuPosition::top) {
      rect.SetLocalScale(glm::vec3(0.0f));
    } else {
      // Counted from the recorded place, not the present one, so repeated calls don't push the
      // item further out.
      rect.SetAnchoredPosition({item.initialPosition.x + outsidePositionX, item.initialPosition.y});
    }
  });
}

void ActionMenuController::Show() {
  KillSequence();
  engine::Sequence& sequence = engine::TweenManager::Of(runtime()).NewSequence();
  ForEachItem([this, &sequence](ActionMenuItem& item, engine::RectTransform& rect) {
    // The cast gives both branches the common type Tween&, which the conditional needs to yield
    // one reference.
    engine::Tween& tween =
        menuPosition == MenuPosition::top
            ? static_cast<engine::Tween&>(engine::tweens::Scale(rect, 1.0f, animationDuration))
            : engine::tweens::AnchorPosX(rect, item.initialPosition.x, animationDuration);
    // Appended tweens run in turn, so four items at the default 0.3 s take 1.2 s in all.
    sequence.Append(tween.SetEase(engine::Ease::OutBack));
  });
  showMenuSequence_ = &sequence;
}

void ActionMenuController::Hide() {
  KillSequence();
  // These tweens are started singly, outside any sequence, so the items leave together and not in
  // turn.
  ForEachItem([this](ActionMenuItem& item, engine::RectTransform& rect) {
    if (menuPosition == MenuPosition::top) {
      engine::tweens::Scale(rect, 0.0f, animationDuration).SetEase(engine::Ease::OutBack);
    } else {
      engine::tweens::AnchorPosX(rect, item.initialPosition.x + outsidePositionX, animationDuration)
          .SetEase(engine::Ease::InOutBack);
    }
  });
}

}  // namespace loftwing::game

#pragma once
// The home screen's side menus: a column of items at one edge (or a row at the top) that comes in,
// item after item, whenever the home screen shows. A press on an item publishes
// ACTION_MENU_CLICKED with the item's id name, which the game controller acts on.

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/fwd.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {
class Button;
class RectTransform;
}  // namespace loftwing::engine

namespace loftwing::game {

enum class ActionMenuItemId { shop, daily_reward, challenge, settings, trophy };
const char* Name(ActionMenuItemId id);

enum class MenuPosition { right = 0, left = 1, top = 2 };

class ActionMenuItem : public engine::Component {
 public:
  void Awake() override;

  // Set on the scene object.
  engine::Ref<engine::Button> btnSelect;
  ActionMenuItemId itemId = ActionMenuItemId::settings;

  // Its built place, taken by its menu at the menu's first activation.
  glm::vec2 initialPosition{0.0f};

 private:
  engine::UiConnection click_;
};

class ActionMenuController : public engine::Component {
 public:
  static constexpr float kOutsideX = 300.0f;

  void Awake() override;
  // Whenever the home screen shows, the items come in from outside.
  void OnEnable() override;

  void Show();
  void Hide();

  // Set on the scene object.
  float animationDuration = 0.3f;
  MenuPosition menuPosition = MenuPosition::right;

  std::vector<engine::Ref<ActionMenuItem>> menuItems;
  float outsidePositionX = -150.0f;

 private:
  void ForEachItem(const std::function<void(ActionMenuItem&, engine::RectTransform&)>& action);
  void PlaceOutside();
  void KillSequence();

  engine::Ref<engine::Tween> showMenuSequence_;
};

}  // namespace loftwing::game

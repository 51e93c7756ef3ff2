/*
 * Supplies the pieces that popups are put together from. BuildPopupFrame makes the root with the
 * dim backdrop as its first child and the card after it, so the card lies on top. AddPopup then
 * puts the popup component on that root and calls StylePopup, which takes the frame's card as the
 * part to animate. Buttons go on the card afterwards, and the two label helpers find a button's
 * texts by object name.
 */
#include "game/ui/screens/popup_card.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/popups/popup_close_button.h"
#include "game/framework/sound/button_sound.h"

namespace loftwing::game {
namespace {

constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr float kCloseDiameter = 110.0f;
constexpr float kCloseInset = 30.0f;
constexpr float kCloseGap = 20.0f;

}  // namespace

PopupFrame BuildPopupFrame(engine::Transform& popupCanvas, const std::string& name, glm::vec2 size,
                           const std::string& title, widgets::ButtonLook ribbon) {
  engine::RectTransform& root =
      engine::RectTransform::Create(popupCanvas.gameObject().runtime(), name, &popupCanvas);
  root.Stretch();
  widgets::Shape(root, "Backdrop", {0.0f, 0.0f}, {0.0f, 0.0f}, kDim).rectTransform()->Stretch();
  return {&root, &widgets::Card(root, size, title, ribbon)};
}

void StylePopup(Popup& popup, const PopupFrame& frame) {
  popup.animDuration = 0.3f;
  // The last key is exactly 1, so the card settles at full size after passing 1.08 at 0.65 of the
  // curve.
  popup.animCurve = engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 2.6f}, {0.65f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  popup.SetAnimContainer(frame.card);
}

engine::Button& AddCloseButton(engine::RectTransform& card) {
  // Inside the card's corner, but never over the ribbon's tail on a narrow card.
  const glm::vec2 inset = card.sizeDelta() * 0.5f - glm::vec2(kCloseInset);
  // An 860 by 760 card has an inset of (400, 350). The x is raised to kRibbonHalfWidth + 75 (gap
  // 20 plus radius 55) if that is larger; the y stays as it is.
  const glm::vec2 corner{
      std::max(inset.x, widgets::kRibbonHalfWidth + kCloseGap + kCloseDiameter * 0.5f), inset.y};
  engine::Button& close =
      widgets::RoundButton(card, "Close", widgets::icons::kTimes, corner, kCloseDiameter,
                           {widgets::palette::kDanger, widgets::palette::kDangerEdge});
  close.gameObject().AddComponent<PopupCloseButton>();
  return close;
}

engine::Button& PopupButton(engine::Transform& card, const std::string& name,
                            const std::string& label, glm::vec2 center, glm::vec2 size,
                            widgets::ButtonLook look) {
  engine::Button& button = widgets::GameButton(card, name, label, center, size, look);
  button.gameObject().AddComponent<ButtonSound>().soundId = "button-click";
  return button;
}

void MoveButtonLabel(engine::Button& button, glm::vec2 center) {
  std::vector<engine::Text*> labels;
  button.gameObject().GetComponentsInChildren(labels, true);
  // Only the two names are moved, so an icon added to the button keeps its place. A center of (0,
  // 10) puts the shadow at (0, 6).
  for (engine::Text* label : labels) {
    const std::string& name = label->gameObject().name();
    if (name == "label")
      label->rectTransform()->SetAnchoredPosition(center);
    else if (name == "label shadow")
      label->rectTransform()->SetAnchoredPosition(center + glm::vec2(0.0f, -4.0f));
  }
}

engine::Text* LabelOf(engine::Button& button) {
  std::vector<engine::Text*> labels;
  button.gameObject().GetComponentsInChildren(labels, true);
  for (engine::Text* label : labels) {
    if (label->gameObject().name() == "label")
      return label;
  }
  // Null when the button has no text object named "label"; callers that dereference the result
  // depend on that name.
  return nullptr;
}

}  // namespace loftwing::game

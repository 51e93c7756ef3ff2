#pragma once
// The frame every popup of the game shares: a full-screen panel over a dim backdrop, holding a
// white card with a coloured ribbon title that scales in.

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/popups/popup.h"
#include "game/ui/game_widgets.h"

namespace loftwing::engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {

struct PopupFrame {
  engine::RectTransform* root = nullptr;  // the popup's object
  engine::RectTransform* card = nullptr;  // the part that scales in
};

PopupFrame BuildPopupFrame(engine::Transform& popupCanvas, const std::string& name, glm::vec2 size,
                           const std::string& title, widgets::ButtonLook ribbon);
// The popup's look when it opens: the card scales in with a little overshoot.
void StylePopup(Popup& popup, const PopupFrame& frame);

template <class P>
P& AddPopup(const PopupFrame& frame) {
  P& popup = frame.root->gameObject().template AddComponent<P>();
  StylePopup(popup, frame);
  return popup;
}

// The round close button at the card's top-right corner; it closes the topmost popup.
engine::Button& AddCloseButton(engine::RectTransform& card);
// A game button of a popup, which clicks when pressed.
engine::Button& PopupButton(engine::Transform& card, const std::string& name,
                            const std::string& label, glm::vec2 center, glm::vec2 size,
                            widgets::ButtonLook look);
// The white label of a game button.
engine::Text* LabelOf(engine::Button& button);
// Moves a game button's label, with its shadow, to `center` inside the button.
void MoveButtonLabel(engine::Button& button, glm::vec2 center);

}  // namespace loftwing::game

/*
 * Builds the tutorial overlay and hands its parts to one TutorialPopup on the root. The parts are
 * created from back to front: the dim mask, the message card, the arrow, the explanation card,
 * then a clear button over the whole screen and an empty stretched object. The component is added
 * once they all exist, and both cards start with empty text.
 */
#include "game/ui/screens/tutorial_screen.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/tutorials/tutorial_popup.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
namespace fonts = engine::fonts;
namespace palette = widgets::palette;

constexpr float kDimAlpha = 0.45f;
constexpr float kHolePadding = 24.0f;
constexpr float kFontSize = 56.0f;
constexpr const char* kHandUp = "\xEF\x82\xA6";
constexpr const char* kHandDown = "\xEF\x82\xA7";

RectTransform& Stretched(RectTransform& parent, const char* name) {
  RectTransform& rect = RectTransform::Create(parent.gameObject().runtime(), name, &parent);
  rect.Stretch();
  return rect;
}

struct Card {
  RectTransform* card = nullptr;
  engine::Text* text = nullptr;
};

// A white card holding one centred text.
Card WhiteCard(RectTransform& parent, const char* name, glm::vec2 size) {
  RectTransform& card = widgets::Box(parent, name, {0.0f, 0.0f}, size);
  widgets::Decor(card, "Face", {0.0f, 0.0f}, size, palette::kWhite, 40.0f);
  // The text box is smaller than the card by 30 at each side and 15 at top and bottom: a card of
  // 820 by 190 leaves 760 by 160.
  engine::Text& text =
      widgets::Label(card, "Text", "", {0.0f, 0.0f}, size - glm::vec2(60.0f, 30.0f), fonts::kTitle,
                     kFontSize, palette::kTextDark, TextAnchor::MiddleCenter);
  return {&card, &text};
}

}  // namespace

TutorialPopup& BuildTutorialPopup(engine::Transform& popupCanvas) {
  RectTransform& root =
      RectTransform::Create(popupCanvas.gameObject().runtime(), "Tutorial", &popupCanvas);
  root.Stretch();
  // Every touch goes through, to the control a step teaches and to the rest of the screen (the
  // powerup bar stays usable while the fly control is pointed at).
  auto& mask = Stretched(root, "Dim").gameObject().AddComponent<engine::HoleMask>();
  mask.color = engine::Color(0.0f, 0.0f, 0.0f, kDimAlpha);
  mask.padding = kHolePadding;
  mask.raycastTarget = false;
  // Starts as a point at the centre. The popup gets this object as well as the mask.
  RectTransform& hole = widgets::Box(root, "Hole", {0.0f, 0.0f}, {0.0f, 0.0f});

  const Card message = WhiteCard(root, "Message", {820.0f, 190.0f});
  engine::Text& arrow =
      widgets::Label(root, "Arrow", kHandUp, {0.0f, 0.0f}, {180.0f, 180.0f}, fonts::kIcons, 140.0f,
                     palette::kWhite, TextAnchor::MiddleCenter);
  const Card explanation = WhiteCard(root, "Explanation", {900.0f, 420.0f});
  engine::Image& over = Stretched(root, "OverButton").gameObject().AddComponent<engine::Image>();
  // With alpha 0 the image shows nothing and only gives the button an area to be pressed on.
  over.color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
  engine::Button& overBtn = over.gameObject().AddComponent<engine::Button>();
  engine::GameObject& zero = Stretched(root, "Zero").gameObject();

  auto& popup = root.gameObject().AddComponent<TutorialPopup>();
  popup.stepText = message.text;
  popup.messageContainer = &message.card->gameObject();
  popup.arrow = &arrow;
  // The order matters, because the popup receives plain entries without names. Entry 0 is the
  // glyph the arrow is created with.
  popup.arrowPictures = {kHandUp, kHandUp, kHandDown, kHandDown};
  popup.mask = &mask;
  popup.hole = &hole.gameObject();
  popup.explanationContainer = &explanation.card->gameObject();
  popup.explanationText = explanation.text;
  popup.overBtn = &overBtn;
  popup.zeroCanvas = &zero;
  // Only the message card is the animated part. StylePopup is not called here, so the duration and
  // curve stay those of the component.
  popup.SetAnimContainer(message.card);
  return popup;
}

}  // namespace loftwing::game

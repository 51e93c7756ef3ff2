/*
 * Builds the announcement on the common popup frame: the frame supplies the card, AddPopup puts
 * the ChallengeUnlockPopup on it, and the labels and buttons are laid on the card. The texts are
 * fixed here, so the popup is handed just its two buttons.
 */
#include "game/ui/screens/challenge_unlock_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/challenges/challenge_unlock_popup.h"
#include "game/ui/game_widgets.h"
#include "game/ui/screens/popup_card.h"

namespace loftwing::game {

namespace palette = widgets::palette;
namespace fonts = engine::fonts;
using engine::TextAnchor;

ChallengeUnlockPopup& BuildChallengeUnlockPopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "ChallengeUnlockPopup", {820.0f, 980.0f},
                                     "CHALLENGES", {palette::kSecondary, palette::kSecondaryEdge});
  auto& popup = AddPopup<ChallengeUnlockPopup>(frame);
  engine::RectTransform& card = *frame.card;
  // The radius is half the side, which makes the halo a disc; made before the trophy, it lies
  // behind it.
  widgets::Decor(card, "halo", {0.0f, 200.0f}, glm::vec2(260.0f), palette::kCoin, 130.0f);
  widgets::Label(card, "trophy", widgets::icons::kTrophy, {0.0f, 200.0f}, glm::vec2(240.0f),
                 fonts::kIcons, 150.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  widgets::Label(card, "title", "NEW CHALLENGES!", {0.0f, -10.0f}, {700.0f, 90.0f}, fonts::kTitle,
                 64.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  widgets::Label(card, "text", "Harder courses with big coin rewards are open to you.",
                 {0.0f, -110.0f}, {640.0f, 120.0f}, fonts::kBody, 44.0f, palette::kTextDark,
                 TextAnchor::MiddleCenter);
  // Centres 140 apart and half heights of 65 and 50 leave 25 units between the two buttons.
  popup.buttonAction = &PopupButton(card, "Action", "SHOW ME", {0.0f, -270.0f}, {640.0f, 130.0f},
                                    {palette::kPrimary, palette::kPrimaryEdge});
  popup.buttonNoThanks =
      &PopupButton(card, "NoThanks", "NO THANKS", {0.0f, -410.0f}, {420.0f, 100.0f},
                   {palette::kDisabled, palette::kDisabledEdge});
  return popup;
}

}  // namespace loftwing::game

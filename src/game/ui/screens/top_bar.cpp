/*
 * Builds the heart and coin counters in the top corners and the popup that offers another life.
 * Each counter has a full-screen holder carrying its component, and under it a pill anchored to a
 * corner with the pictures and texts. The builders pass these parts to the components through
 * their fields; the heart count and the remaining time go to the HeartManager, not to the
 * HeartContainer. The plus button refers to its popup by id, and BuildHeartPopup makes the popup
 * itself under a separate canvas.
 */
#include "game/ui/screens/top_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/popups/popup_close_button.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/progression/hearts/heart_popup.h"
#include "game/ui/game_widgets.h"
#include "game/ui/screens/popup_card.h"
#include "game/ui/top_bar/button_popup.h"
#include "game/ui/top_bar/coin_container.h"
#include "game/ui/top_bar/heart_container.h"

namespace loftwing::game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using widgets::Decor;
using widgets::Label;
namespace palette = widgets::palette;
namespace icons = widgets::icons;
namespace fonts = engine::fonts;

constexpr glm::vec2 kPillSize{300.0f, 88.0f};
constexpr float kTopMargin = 14.0f;
constexpr float kSideMargin = 24.0f;
constexpr engine::Color kPill{1.0f, 1.0f, 1.0f, 0.94f};
constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.14f};
constexpr engine::Color kTimePanel = engine::HexColor(0x23303D);

// A rounded white pill anchored to a top corner (`side` -1 left, +1 right).
RectTransform& CornerPill(RectTransform& bar, const char* name, float side) {
  RectTransform& root = RectTransform::Create(bar.gameObject().runtime(), name, &bar);
  // Anchor and pivot share the same corner, so the position is the margin between the pill's
  // corner and the screen's. Side -1 gives anchor 0 and x = 24; side +1 gives anchor 1 and x =
  // -24.
  const float anchorX = side < 0.0f ? 0.0f : 1.0f;
  root.SetAnchors({anchorX, 1.0f}, {anchorX, 1.0f});
  root.SetPivot({anchorX, 1.0f});
  root.SetSizeDelta(kPillSize);
  root.SetAnchoredPosition({-side * kSideMargin, -kTopMargin});
  // The shadow comes first so that the face covers all but its lower rim. A radius of half the
  // height, 44, makes the ends fully round.
  Decor(root, "shadow", {0.0f, -5.0f}, kPillSize, kShadow, kPillSize.y * 0.5f);
  Decor(root, "face", {0.0f, 0.0f}, kPillSize, kPill, kPillSize.y * 0.5f);
  return root;
}

CoinContainer& BuildCoins(RectTransform& bar) {
  RectTransform& holder = RectTransform::Create(bar.gameObject().runtime(), "Coins", &bar);
  holder.Stretch();
  auto& coins = holder.gameObject().AddComponent<CoinContainer>();
  RectTransform& pill = CornerPill(holder, "Container", 1.0f);
  // Children are placed from the pill's centre: x is -150 + 46 = -104, so the coin, 70 wide,
  // starts 11 inside the left end.
  RectTransform& coin = widgets::Coin(pill, {-kPillSize.x * 0.5f + 46.0f, 0.0f}, 70.0f);
  coins.coinIcon = &coin.gameObject();
  // The icon also serves as the position object, so both fields must be changed together if the
  // picture is replaced.
  coins.coinPos = &coin.gameObject();
  coins.textCoin = &Label(pill, "count", "0", {34.0f, 2.0f}, {200.0f, 80.0f}, fonts::kTitle, 54.0f,
                          palette::kTextDark, TextAnchor::MiddleCenter);
  coins.container = &pill.gameObject();
  // Both values are x positions of the pill's right edge, measured from the right of the screen.
  // At -24 the pill rests at its margin; at 324 its left edge is 24 beyond the screen.
  coins.inScreenPosX = -kSideMargin;
  coins.outOfScreenPosX = kPillSize.x + kSideMargin;
  // Replaces the resting place set by CornerPill, so the coins start out of sight. The y must
  // match the one used there, or the pill would sit at another height.
  pill.SetAnchoredPosition({coins.outOfScreenPosX, -kTopMargin});
  return coins;
}

HeartContainer& BuildHearts(RectTransform& bar, HeartManager* heartManager) {
  RectTransform& holder = RectTransform::Create(bar.gameObject().runtime(), "Hearts", &bar);
  holder.Stretch();
  auto& hearts = holder.gameObject().AddComponent<HeartContainer>();
  RectTransform& pill = CornerPill(holder, "Container", -1.0f);
  // The time to the next heart hides behind the pill and slides out below it.
  engine::Image& panel =
      Decor(pill, "TimePanel", {-20.0f, 0.0f}, {190.0f, 70.0f}, kTimePanel, 35.0f);
  // Decor added the panel after the shadow and face, which would put it on top. As first child it
  // lies under both, and its 190 by 70 fits entirely behind the 300 by 88 pill.
  panel.transform().SetSiblingIndex(0);
  // A child of the panel, so the time moves along with it.
  engine::Text& time = Label(*panel.rectTransform(), "time", "", {0.0f, -6.0f}, {190.0f, 60.0f},
                             fonts::kTitle, 38.0f, palette::kWhite, TextAnchor::MiddleCenter);
  Label(pill, "heart", icons::kHeart, {-kPillSize.x * 0.5f + 48.0f, 2.0f}, {80.0f, 80.0f},
        fonts::kIcons, 58.0f, palette::kDanger, TextAnchor::MiddleCenter);
  engine::Text& count = Label(pill, "count", "0", {-8.0f, 2.0f}, {120.0f, 80.0f}, fonts::kTitle,
                              54.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  engine::Button& plus =
      widgets::RoundButton(pill, "Plus", icons::kPlus, {kPillSize.x * 0.5f - 46.0f, 2.0f}, 68.0f,
                           {palette::kSuccess, palette::kSuccessEdge});
  auto& opener = plus.gameObject().AddComponent<ButtonPopup>();
  opener.popupName = PopupId::heart_get;
  opener.btn = &plus;
  hearts.btnHeartPopup = &opener;
  hearts.iconPlus = &plus.gameObject();
  // Without a manager the pill is still built, but nothing here updates its labels: the count
  // stays "0" and the time empty.
  if (heartManager != nullptr) {
    heartManager->textHeart = &count;
    heartManager->textTimeRemaining = &time;
  }
  return hearts;
}

}  // namespace

TopBar BuildTopBar(engine::Transform& canvas, HeartManager* heartManager) {
  RectTransform& bar = RectTransform::Create(canvas.gameObject().runtime(), "TopBar", &canvas);
  bar.Stretch();
  // A braced list is evaluated from left to right, so the coins are created before the hearts.
  return {&BuildCoins(bar), &BuildHearts(bar, heartManager)};
}

HeartPopup& BuildHeartPopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "HeartPopup", {860.0f, 760.0f}, "LIVES",
                                     {palette::kDanger, palette::kDangerEdge});
  auto& popup = AddPopup<HeartPopup>(frame);
  RectTransform& card = *frame.card;
  Label(card, "heart", icons::kHeart, {0.0f, 150.0f}, {300.0f, 260.0f}, fonts::kIcons, 230.0f,
        palette::kDanger, TextAnchor::MiddleCenter, true);
  // Centred on the same point as the heart glyph and added after it, so the text is drawn over the
  // heart.
  popup.textHeartInfo = &Label(card, "info", "", {0.0f, 150.0f}, {260.0f, 150.0f}, fonts::kTitle,
                               90.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  engine::Image& badge = widgets::Raised(card, "Max", {150.0f, 250.0f}, {150.0f, 70.0f},
                                         {palette::kSuccess, palette::kSuccessEdge}, 35.0f, 6.0f);
  Label(*badge.rectTransform(), "text", "MAX", {0.0f, 3.0f}, {150.0f, 64.0f}, fonts::kTitle, 40.0f,
        palette::kWhite, TextAnchor::MiddleCenter, true);
  popup.containerMax = &badge.gameObject();
  Label(card, "text", "Watch a short video for one more life.", {0.0f, -40.0f}, {640.0f, 110.0f},
        fonts::kBody, 42.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  engine::Button& get = widgets::GameButton(card, "Get", "GET", {40.0f, -230.0f}, {520.0f, 130.0f},
                                            {palette::kSecondary, palette::kSecondaryEdge});
  popup.buttonGet = &get;
  // LabelOf matches the name "label", so it returns the "GET" text. The icon added next is named
  // "film" and would not be mistaken for it.
  popup.buttonText = LabelOf(get);
  popup.buttonAds = &Label(get.transform(), "film", icons::kFilm, {-150.0f, 4.0f}, {90.0f, 90.0f},
                           fonts::kIcons, 56.0f, palette::kWhite, TextAnchor::MiddleCenter);
  AddCloseButton(card);
  return popup;
}

}  // namespace loftwing::game

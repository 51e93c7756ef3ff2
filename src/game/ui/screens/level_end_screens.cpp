/*
 * Builds the screens around the end of a flight as widget trees made in code. Most builders ask
 * for a popup frame, add their popup component and fill the card, storing in the component
 * pointers to the parts it works with; the feedback and the end-game panel make their own
 * stretched root instead. The completed and reward popups hold their reward item template by name,
 * so RegisterRewardTemplates has to run before items are made from it. The completed and
 * failed-reward popups are also linked to the caller's CoinContainer.
 */
#include "game/ui/screens/level_end_screens.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/rewards/coin_animation_finish.h"
#include "game/progression/rewards/coin_pooled_object.h"
#include "game/progression/rewards/reward_item.h"
#include "game/progression/rewards/reward_popup.h"
#include "game/ui/level_end/end_game_canvas.h"
#include "game/ui/level_end/feedback_popup.h"
#include "game/ui/level_end/level_completed_popup.h"
#include "game/ui/level_end/level_failed_popup.h"
#include "game/ui/level_end/level_failed_reward_popup.h"
#include "game/ui/level_end/level_quit_popup.h"
#include "game/ui/screens/popup_card.h"
#include "game/ui/top_bar/coin_container.h"
#include "game/world/effects/game_effects.h"

namespace loftwing::game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using widgets::Decor;
using widgets::Label;
namespace palette = widgets::palette;
namespace icons = widgets::icons;
namespace fonts = engine::fonts;

constexpr glm::vec2 kWideButton{640.0f, 130.0f};
// The two button rows shared by several cards: 155 units apart with buttons 130 high, so 25 units
// stay free between them.
constexpr float kMainButtonY = -330.0f;
constexpr float kSecondButtonY = -175.0f;
constexpr float kCoinReward = 120.0f;
constexpr int kBurstCoins = 6;
// The completed card's confetti starts under its ribbon.
constexpr float kConfettiY = 400.0f;
// How far out of the button the burst throws its coins, in canvas units.
constexpr float kBurstRadius = 90.0f;
constexpr engine::Color kBadge = engine::HexColor(0xFFF4D6);
constexpr float kEndBadge = 92.0f;
constexpr float kEndBadgeY = -58.0f;
constexpr engine::Color kSoftText = engine::HexColor(0x5B6770);

// Fixes the width, the height and the centred x, so that buttons on a card line up and a caller
// picks just the row.
engine::Button& WideButton(RectTransform& card, const char* name, const char* label, float y,
                           widgets::ButtonLook look) {
  return PopupButton(card, name, label, {0.0f, y}, kWideButton, look);
}

// A button whose label sits beside an icon glyph on its left.
engine::Button& IconButton(RectTransform& card, const char* name, const char* label,
                           const char* icon, float y, widgets::ButtonLook look) {
  engine::Button& button = WideButton(card, name, label, y, look);
  // Moves the label right to make room for the icon, whose box spans x -250 to -150 on a button
  // that reaches from -320 to 320.
  MoveButtonLabel(button, {40.0f, 4.0f});
  Label(button.transform(), "icon", icon, {-200.0f, 4.0f}, {100.0f, 100.0f}, fonts::kIcons, 60.0f,
        palette::kWhite, TextAnchor::MiddleCenter, true);
  return button;
}

// A round badge with a big icon, at the top of a card's content.
void Badge(RectTransform& card, const char* icon, engine::Color color, float y) {
  engine::Image& badge = Decor(card, "badge", {0.0f, y}, glm::vec2(200.0f), kBadge, 100.0f);
  // The icon is a child of the badge, so its zero position is the badge's centre and it moves with
  // the badge.
  Label(*badge.rectTransform(), "icon", icon, {0.0f, 0.0f}, glm::vec2(200.0f), fonts::kIcons,
        110.0f, color, TextAnchor::MiddleCenter, true);
}

// A coin and an amount side by side; returns the amount's label.
engine::Text& CoinAmountRow(RectTransform& parent, float y, RectTransform** coin) {
  // The coin, 120 units wide, spans x -180 to -60 and the left-aligned amount starts at -20, so a
  // longer number grows away from the coin. `coin` may be null; otherwise it receives the coin's
  // transform.
  RectTransform& made = widgets::Coin(parent, {-120.0f, y}, kCoinReward);
  if (coin != nullptr)
    *coin = &made;
  return Label(parent, "amount", "0", {110.0f, y}, {260.0f, 120.0f}, fonts::kTitle, 96.0f,
               palette::kTextDark, TextAnchor::MiddleLeft);
}

// The template of one reward row. It sets a size but no position, since the popups that use it
// line their items up with a layout group.
engine::GameObject& BuildRewardItem(const engine::TemplateContext& context) {
  RectTransform& row = RectTransform::Create(context.runtime, "RewardItem", context.parent);
  row.SetSizeDelta({520.0f, 140.0f});
  auto& item = row.gameObject().AddComponent<RewardItem>();
  RectTransform* coin = nullptr;
  item.countTxt = &CoinAmountRow(row, 0.0f, &coin);
  // CoinAmountRow sets `coin` whenever it is given an address, so the pointer is not null here.
  item.icon = coin->gameObject().GetComponent<engine::Image>();
  return row.gameObject();
}

engine::GameObject& BuildRewardCoin(const engine::TemplateContext& context) {
  engine::RectTransform& holder =
      RectTransform::Create(context.runtime, "RewardCoin", context.parent);
  holder.SetSizeDelta(glm::vec2(64.0f));
  widgets::Coin(holder, {0.0f, 0.0f}, 64.0f);
  // With `blocksRaycasts` off, a coin drawn over a button does not take the button's presses.
  auto& group = holder.gameObject().AddComponent<engine::CanvasGroup>();
  group.blocksRaycasts = false;
  holder.gameObject().AddComponent<CoinPooledObject>();
  return holder.gameObject();
}

// The burst's clip: while its animator plays, the coins spring out of the button into a ring.
engine::Animator& AddBurstAnimator(RectTransform& burst) {
  auto& animator = burst.gameObject().AddComponent<engine::Animator>();
  // The state's length comes from the effect's own constant, so the clip and the effect stay in
  // step when that number changes.
  animator.controller.AddState("Burst", CoinAnimationFinish::kSpreadSeconds);
  // The animator sits on the burst itself, so the captured transform lives as long as the
  // callback's owner.
  engine::Transform* ring = &burst;
  animator.onStateUpdate = [ring](const std::string& /*state*/, float t) {
    // The children are read at each update, so the ring spreads evenly over however many there
    // are. With none the loop is skipped, and the division by the count is never reached.
    const std::vector<engine::Transform*>& coins = ring->children();
    // OutBack runs past 1 before it settles, so the coins shoot a little beyond 90 units and
    // spring back.
    const float reach = kBurstRadius * engine::Evaluate(engine::Ease::OutBack, t);
    for (std::size_t i = 0; i < coins.size(); ++i) {
      const float angle =
          glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(coins.size());
      // Overwrites the whole local position, whatever it was before. With 6 coins, coin 1 stands
      // at 60 degrees and ends at about (45, 78).
      coins[i]->SetLocalPosition(glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * reach);
    }
  };
  return animator;
}

}  // namespace

// Each template is checked by itself, so a runtime that already has one still gets the other, and
// a repeated call changes nothing.
void RegisterRewardTemplates(engine::Templates& templates) {
  if (!templates.IsRegistered(kRewardItemTemplate))
    templates.Register(kRewardItemTemplate, BuildRewardItem);
  if (!templates.IsRegistered(kRewardCoinTemplate))
    templates.Register(kRewardCoinTemplate, BuildRewardCoin);
}

// `coins` is used twice: the popup is linked to it, and its `coinPos` becomes the target of the
// coin burst.
LevelCompletedPopup& BuildLevelCompletedPopup(engine::Transform& popupCanvas,
                                              CoinContainer& coins) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "LevelCompleted", {860.0f, 960.0f}, "COMPLETED!",
                                     {palette::kSuccess, palette::kSuccessEdge});
  auto& popup = AddPopup<LevelCompletedPopup>(frame);
  RectTransform& card = *frame.card;
  Badge(card, icons::kTrophy, palette::kCoin, 250.0f);
  popup.textCoinReward = &Label(card, "caption", "Level reward", {0.0f, 100.0f}, {600.0f, 60.0f},
                                fonts::kBody, 44.0f, kSoftText, TextAnchor::MiddleCenter);
  // Starts empty; the layout group centres whatever number of reward items is put in.
  RectTransform& items = widgets::Box(card, "Rewards", {0.0f, -10.0f}, {600.0f, 150.0f});
  items.gameObject().AddComponent<engine::HorizontalLayoutGroup>().childAlignment =
      TextAnchor::MiddleCenter;
  popup.rewardItemsContainer = &items.gameObject();
  popup.rewardItemTemplate = kRewardItemTemplate;
  popup.buttonClaimDouble = &WideButton(card, "ClaimDouble", "CLAIM x2", kSecondButtonY,
                                        {palette::kSecondary, palette::kSecondaryEdge});
  popup.buttonClaim =
      &WideButton(card, "Claim", "CLAIM", kMainButtonY, {palette::kPrimary, palette::kPrimaryEdge});
  popup.coinContainer = &coins;
  // Centred on the Claim button, with the coins stacked on one point until the animator spreads
  // them. It is made after the buttons, so the coins are drawn over them.
  RectTransform& burst = widgets::Box(card, "CoinBurst", {0.0f, kMainButtonY}, glm::vec2(10.0f));
  for (int i = 0; i < kBurstCoins; ++i)
    widgets::Coin(burst, {0.0f, 0.0f}, 56.0f);
  // The stacked coins lie on top of Claim, so if they took the pointer they would catch presses
  // meant for the button.
  std::vector<engine::Graphic*> pieces;
  burst.gameObject().GetComponentsInChildren(pieces, true);
  for (engine::Graphic* piece : pieces)
    piece->raycastTarget = false;
  auto& effect = burst.gameObject().AddComponent<CoinAnimationFinish>();
  effect.CoinTarget = coins.coinPos;
  // Copies a pointer the popup already holds, so this has to come after `buttonClaim` is set
  // above.
  effect.nextLevelButton = popup.buttonClaim;
  effect.animator = &AddBurstAnimator(burst);
  // Last, so that it is drawn over the card; it rises from behind the ribbon.
  engine::GameObject& confetti = BuildCanvasConfetti(card.gameObject().runtime(), card);
  if (RectTransform* place = RectTransform::Of(confetti))
    place->SetAnchoredPosition({0.0f, kConfettiY});
  // Stored in the popup after it is placed, so the popup can reach the confetti without searching
  // the card for it.
  popup.confetti = &confetti;
  return popup;
}

LevelFailedRewardPopup& BuildLevelFailedRewardPopup(engine::Transform& popupCanvas,
                                                    CoinContainer& coins) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "LevelFailedReward", {860.0f, 900.0f},
                                     "NICE TRY!", {palette::kDanger, palette::kDangerEdge});
  auto& popup = AddPopup<LevelFailedRewardPopup>(frame);
  RectTransform& card = *frame.card;
  Badge(card, icons::kPlane, palette::kSecondary, 230.0f);
  Label(card, "caption", "Your flight earned", {0.0f, 85.0f}, {600.0f, 60.0f}, fonts::kBody, 44.0f,
        kSoftText, TextAnchor::MiddleCenter);
  RectTransform* coin = nullptr;
  // The same row as in a reward item, but laid straight on the card: this popup shows one amount
  // and needs neither a container nor a template.
  popup.coinTxt = &CoinAmountRow(card, -15.0f, &coin);
  popup.coinIcon = &coin->gameObject();
  popup.buttonAds = &IconButton(card, "Ads", "x2 COINS", icons::kFilm, kSecondButtonY,
                                {palette::kSecondary, palette::kSecondaryEdge});
  popup.buttonTryAgain = &WideButton(card, "TryAgain", "TRY AGAIN", kMainButtonY,
                                     {palette::kPrimary, palette::kPrimaryEdge});
  popup.coinContainer = &coins;
  return popup;
}

LevelFailedPopup& BuildLevelFailedPopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "LevelFailed", {860.0f, 1000.0f}, "CRASHED!",
                                     {palette::kDanger, palette::kDangerEdge});
  auto& popup = AddPopup<LevelFailedPopup>(frame);
  RectTransform& card = *frame.card;
  Badge(card, icons::kPlane, palette::kSecondary, 270.0f);
  // The band has zero alpha, so just its text is seen. The text is its child, so switching
  // `failReasonContainer` off hides both.
  engine::Image& reason =
      Decor(card, "Reason", {0.0f, 125.0f}, {600.0f, 70.0f}, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  popup.failReasonContainer = &reason.gameObject();
  popup.textFailReason =
      &Label(*reason.rectTransform(), "text", "Keep flying from here?", {0.0f, 0.0f},
             {600.0f, 70.0f}, fonts::kBody, 44.0f, kSoftText, TextAnchor::MiddleCenter);
  // This card has three wide buttons, so it uses rows of its own instead of the shared two: y 10,
  // -150 and -310 are 160 apart and leave 30 units between buttons.
  engine::Button& playOn =
      WideButton(card, "PlayOn", "PLAY ON", 10.0f, {palette::kSuccess, palette::kSuccessEdge});
  // The label moves left to free the right half: the coin spans x 59 to 121 and the price box
  // starts at 120. The price has no text until it is set through `textPrice`.
  MoveButtonLabel(playOn, {-110.0f, 4.0f});
  widgets::Coin(playOn.transform(), {90.0f, 4.0f}, 62.0f);
  popup.textPrice = &Label(playOn.transform(), "price", "", {200.0f, 4.0f}, {160.0f, 90.0f},
                           fonts::kTitle, 52.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  popup.buttonPlayOn = &playOn;
  popup.buttonAds = &IconButton(card, "Ads", "FREE PLAY ON", icons::kFilm, -150.0f,
                                {palette::kSecondary, palette::kSecondaryEdge});
  popup.buttonTryAgain = &WideButton(card, "TryAgain", "TRY AGAIN", -310.0f,
                                     {palette::kPrimary, palette::kPrimaryEdge});
  return popup;
}

LevelQuitScreen BuildLevelQuitPopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "LevelQuit", {860.0f, 700.0f}, "QUIT LEVEL?",
                                     {palette::kSecondary, palette::kSecondaryEdge});
  RectTransform& card = *frame.card;
  // Starts empty and is returned beside the popup, so the caller can fill it in.
  engine::Text& caption = Label(card, "level", "", {0.0f, 170.0f}, {640.0f, 80.0f}, fonts::kTitle,
                                64.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  Label(card, "text", "Leave this level and go home? This flight will not count.", {0.0f, 30.0f},
        {640.0f, 160.0f}, fonts::kBody, 44.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  engine::Button& home = IconButton(card, "Home", "HOME", icons::kHome, -200.0f,
                                    {palette::kDanger, palette::kDangerEdge});
  AddCloseButton(card);
  // The button is wired by the popup's creation step, so it is set before the popup is added.
  frame.root->gameObject().SetActive(false);
  auto& popup = AddPopup<LevelQuitPopup>(frame);
  popup.returnToHomeBtn = &home;
  // The popup was added while its root was inactive, which holds the creation step back until this
  // line. Activating before `returnToHomeBtn` is set would run that step without a button.
  frame.root->gameObject().SetActive(true);
  return {&popup, &caption};
}

FeedbackPopup& BuildFeedbackPopup(engine::Transform& popupCanvas) {
  // There is no card here: the root stretches over the canvas, and the two pills share its middle,
  // so they would cover each other if both were on.
  engine::RectTransform& root =
      RectTransform::Create(popupCanvas.gameObject().runtime(), "Feedback", &popupCanvas);
  root.Stretch();
  auto& popup = root.gameObject().AddComponent<FeedbackPopup>();
  // Makes one pill with its icon and an empty text, and returns pointers to the object and the
  // text. The pill is switched off before it is returned, so a new feedback popup shows neither
  // result.
  auto panel = [&](const char* name, widgets::ButtonLook look, const char* icon) {
    // A radius of 90 on a height of 180 makes the ends half circles.
    engine::Image& pill = widgets::Raised(root, name, {0.0f, 0.0f}, {820.0f, 180.0f}, look, 90.0f);
    pill.raycastTarget = false;
    Label(*pill.rectTransform(), "icon", icon, {-300.0f, 4.0f}, {140.0f, 140.0f}, fonts::kIcons,
          90.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
    engine::Text& text =
        Label(*pill.rectTransform(), "text", "", {60.0f, 4.0f}, {580.0f, 150.0f}, fonts::kTitle,
              84.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
    pill.gameObject().SetActive(false);
    return std::pair{&pill.gameObject(), &text};
  };
  auto [win, winText] = panel("Win", {palette::kSuccess, palette::kSuccessEdge}, icons::kTrophy);
  auto [fail, failText] = panel("Fail", {palette::kDanger, palette::kDangerEdge}, icons::kTimes);
  popup.winFeedback = win;
  popup.winInfoTxt = winText;
  popup.failFeedback = fail;
  popup.failInfoTxt = failText;
  return popup;
}

RewardPopup& BuildRewardPopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "RewardPopup", {860.0f, 900.0f}, "REWARD",
                                     {palette::kPrimary, palette::kPrimaryEdge});
  // Laid out like the completed card, with the badge, a line of text, the item row and the two
  // shared button rows, but with a title that stays empty until it is set through `titleTxt`.
  auto& popup = AddPopup<RewardPopup>(frame);
  RectTransform& card = *frame.card;
  Badge(card, icons::kGift, palette::kPrimary, 230.0f);
  popup.titleTxt = &Label(card, "title", "", {0.0f, 85.0f}, {760.0f, 70.0f}, fonts::kTitle, 52.0f,
                          palette::kTextDark, TextAnchor::MiddleCenter);
  RectTransform& items = widgets::Box(card, "Rewards", {0.0f, -20.0f}, {700.0f, 150.0f});
  items.gameObject().AddComponent<engine::HorizontalLayoutGroup>().childAlignment =
      TextAnchor::MiddleCenter;
  popup.rewardItemsContainer = &items.gameObject();
  // The same template as on the completed card, so a change to BuildRewardItem shows on both.
  popup.rewardItemTemplate = kRewardItemTemplate;
  popup.buttonAds = &WideButton(card, "Ads", "CLAIM x2", kSecondButtonY,
                                {palette::kSecondary, palette::kSecondaryEdge});
  popup.buttonClaim =
      &WideButton(card, "Claim", "CLAIM", kMainButtonY, {palette::kPrimary, palette::kPrimaryEdge});
  return popup;
}

EndGameCanvas& BuildEndGamePanel(engine::Transform& canvas) {
  engine::RectTransform& root =
      RectTransform::Create(canvas.gameObject().runtime(), "EndGame", &canvas);
  root.Stretch();
  // The component goes on the root, not on the badge: the badge starts inactive, and the root
  // stays active so that the component can run while the badge is hidden.
  auto& endGame = root.gameObject().AddComponent<EndGameCanvas>();
  // Between the lives and the coins of the top bar, level with them: below them hang the flight's
  // pills, which stay on screen after the flight.
  engine::Image& badge =
      widgets::Raised(root, "Panel", {0.0f, 0.0f}, glm::vec2(kEndBadge),
                      {palette::kPrimary, palette::kPrimaryEdge}, kEndBadge * 0.5f);
  // Anchored to the middle of the top edge, so it keeps its distance from that edge on any screen
  // height. With its centre 58 units down, the 92-unit badge spans 12 to 104 units below the edge.
  badge.rectTransform()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  badge.rectTransform()->SetAnchoredPosition({0.0f, kEndBadgeY});
  Label(*badge.rectTransform(), "flag", icons::kFlag, {0.0f, 4.0f}, glm::vec2(kEndBadge),
        fonts::kIcons, 48.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  // Hidden from the start; it is reached again through `panel`, set on the next line.
  badge.gameObject().SetActive(false);
  endGame.panel = &badge.gameObject();
  return endGame;
}

}  // namespace loftwing::game

/*
 * Builds the widgets of the challenge list in code. BuildChallengeList makes the title, the
 * scrolling column and the controller, and has BuildEntry registered as the template for one card.
 * BuildEntry puts a ChallengeItem on the card and passes it to BuildAction and BuildInfo, which
 * store in it pointers to the texts and containers they make. Several of those containers share
 * one place: they are alternatives, and would overlap if shown together.
 */
#include "game/ui/screens/challenge_list.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/progression/challenges/challenge_controller.h"
#include "game/progression/challenges/challenge_item.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using widgets::Box;
using widgets::Decor;
using widgets::Label;
namespace palette = widgets::palette;
namespace icons = widgets::icons;
namespace fonts = engine::fonts;

// The card's parts are placed from its middle and sit side by side on the 940 units: the order
// disc spans x -445 to -335, the info -270 to 150 and the button 165 to 435. Widening one means
// moving its neighbours.
constexpr glm::vec2 kEntrySize{940.0f, 220.0f};
constexpr glm::vec2 kActionSize{270.0f, 120.0f};
constexpr glm::vec2 kActionCenter{300.0f, -4.0f};
constexpr glm::vec2 kInfoCenter{-60.0f, 0.0f};
constexpr glm::vec2 kInfoSize{420.0f, 200.0f};
constexpr float kTitleHeight = 160.0f;
constexpr float kEntrySpacing = 28.0f;

// The middle of the card: what the challenge needs, or what it gives.
void BuildInfo(RectTransform& card, ChallengeItem& item) {
  // The "disable" and "enable" boxes fill the same rectangle, and so do "reachLevel" and
  // "newChallenge" inside the first. Each container is stored in the item so that it can be
  // switched on its own.
  RectTransform& disabled = Box(card, "disable", kInfoCenter, kInfoSize);
  item.disableContainer = &disabled.gameObject();
  RectTransform& reach = Box(disabled, "reachLevel", {0.0f, 0.0f}, kInfoSize);
  item.reachLevelContainer = &reach.gameObject();
  Label(reach, "lock", icons::kLock, {-160.0f, 0.0f}, {90.0f, 90.0f}, fonts::kIcons, 64.0f,
        palette::kWhite, TextAnchor::MiddleCenter, true);
  Label(reach, "caption", "REACH LEVEL", {40.0f, 32.0f}, {320.0f, 60.0f}, fonts::kTitle, 40.0f,
        palette::kWhite, TextAnchor::MiddleLeft, true);
  item.reachLevelText = &Label(reach, "level", "", {40.0f, -30.0f}, {320.0f, 70.0f}, fonts::kTitle,
                               64.0f, palette::kWhite, TextAnchor::MiddleLeft, true);
  RectTransform& sale = Box(disabled, "newChallenge", {0.0f, 0.0f}, kInfoSize);
  item.newChallengeContainer = &sale.gameObject();
  Label(sale, "caption", "NEW CHALLENGE", {0.0f, 32.0f}, {420.0f, 60.0f}, fonts::kTitle, 42.0f,
        palette::kWhite, TextAnchor::MiddleLeft, true);
  widgets::Coin(sale, {-180.0f, -30.0f}, 56.0f);
  // On the action button, which sits at kActionCenter.
  Label(sale, "buy", "BUY", kActionCenter - kInfoCenter + glm::vec2(0.0f, 4.0f), kActionSize,
        fonts::kTitle, 52.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  item.newChallengeText = &Label(sale, "price", "", {40.0f, -30.0f}, {360.0f, 70.0f}, fonts::kTitle,
                                 56.0f, palette::kWhite, TextAnchor::MiddleLeft, true);

  RectTransform& enabled = Box(card, "enable", kInfoCenter, kInfoSize);
  item.enableContainer = &enabled.gameObject();
  item.iconMain = &Label(enabled, "icon", "", {-160.0f, 0.0f}, {100.0f, 100.0f}, fonts::kIcons,
                         70.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  // Two rows of text follow, each with two alternatives at one spot: the info or NEW! at y 34, the
  // reward or the best result at y -30.
  RectTransform& info = Box(enabled, "info", {40.0f, 34.0f}, {320.0f, 60.0f});
  item.infoContainer = &info.gameObject();
  item.infoText = &Label(info, "text", "", {0.0f, 0.0f}, {320.0f, 60.0f}, fonts::kTitle, 44.0f,
                         palette::kWhite, TextAnchor::MiddleLeft, true);
  RectTransform& fresh = Box(enabled, "new", {40.0f, 34.0f}, {320.0f, 60.0f});
  item.newContainer = &fresh.gameObject();
  Label(fresh, "text", "NEW!", {0.0f, 0.0f}, {320.0f, 60.0f}, fonts::kTitle, 44.0f, palette::kCoin,
        TextAnchor::MiddleLeft, true);
  RectTransform& reward = Box(enabled, "reward", {40.0f, -30.0f}, {320.0f, 70.0f});
  item.rewardContainer = &reward.gameObject();
  widgets::Coin(reward, {-130.0f, 0.0f}, 56.0f);
  item.rewardText = &Label(reward, "text", "", {40.0f, 0.0f}, {240.0f, 70.0f}, fonts::kTitle, 56.0f,
                           palette::kWhite, TextAnchor::MiddleLeft, true);
  RectTransform& best = Box(enabled, "bestInfo", {40.0f, -30.0f}, {320.0f, 70.0f});
  item.bestInfoContainer = &best.gameObject();
  item.bestInfoText = &Label(best, "text", "", {0.0f, 0.0f}, {320.0f, 70.0f}, fonts::kBody, 36.0f,
                             palette::kWhite, TextAnchor::MiddleLeft, true);
}

// The right of the card: one button whose face says buy (with the price), play or replay.
void BuildAction(RectTransform& card, ChallengeItem& item) {
  // The button's own label stays empty; its words are separate children, so that the play text and
  // the replay box can be switched apart.
  engine::Button& button = widgets::GameButton(card, "action", "", kActionCenter, kActionSize,
                                               {palette::kPrimary, palette::kPrimaryEdge}, 52.0f);
  item.buttonAction = &button;
  RectTransform& face = *RectTransform::Of(button.gameObject());
  // The lift of 4 cancels the button's centre at y -4, which puts the word at (300, 0) on the
  // card. The BUY label of BuildInfo ends at the same point, so the word does not jump between
  // states.
  item.playText = &Label(face, "play", "", {0.0f, 4.0f}, kActionSize, fonts::kTitle, 52.0f,
                         palette::kWhite, TextAnchor::MiddleCenter, true);
  RectTransform& replay = Box(face, "replay", {0.0f, 4.0f}, kActionSize);
  item.replayContainer = &replay.gameObject();
  Label(replay, "text", "REPLAY", {-30.0f, 0.0f}, {200.0f, 80.0f}, fonts::kTitle, 44.0f,
        palette::kWhite, TextAnchor::MiddleCenter, true);
  Label(replay, "heart", icons::kHeart, {86.0f, 0.0f}, {60.0f, 60.0f}, fonts::kIcons, 40.0f,
        palette::kDanger, TextAnchor::MiddleCenter, true);
  // Made after the heart and on the same centre, so the digit is drawn over it.
  Label(replay, "cost", "1", {86.0f, 0.0f}, {60.0f, 60.0f}, fonts::kTitle, 28.0f, palette::kWhite,
        TextAnchor::MiddleCenter);
}

// Makes one card under the context's parent. Children are drawn in the order they are made, so the
// shadow and the background have to come before the parts that lie on them.
engine::GameObject& BuildEntry(const engine::TemplateContext& context) {
  RectTransform& card = RectTransform::Create(context.runtime, "Challenge", context.parent);
  card.SetSizeDelta(kEntrySize);
  // Tells the column's layout group how high the card is.
  auto& element = card.gameObject().AddComponent<engine::LayoutElement>();
  element.preferredHeight = kEntrySize.y;
  auto& item = card.gameObject().AddComponent<ChallengeItem>();
  // As large as the background but 10 units lower, so just a strip along the bottom edge shows.
  Decor(card, "shadow", {0.0f, -10.0f}, kEntrySize, engine::Color(0.0f, 0.0f, 0.0f, 0.18f), 40.0f);
  item.background = &Decor(card, "background", {0.0f, 0.0f}, kEntrySize, palette::kDisabled, 40.0f);
  // The item gets its colours and glyphs as data, so a new look for its states starts here.
  item.bgGray = palette::kDisabled;
  item.bgBlue = palette::kSecondary;
  item.iconNew = icons::kStar;
  item.iconCompleted = icons::kTrophy;
  item.iconFailed = icons::kRedo;
  // A corner radius of half the side, 55 of 110, turns the square into a disc.
  Decor(card, "order", {-390.0f, 0.0f}, {110.0f, 110.0f}, palette::kWhite, 55.0f);
  item.orderText = &Label(card, "number", "", {-390.0f, 0.0f}, {110.0f, 110.0f}, fonts::kTitle,
                          60.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  // The action first: the words it shows for the entry's state are drawn over it.
  BuildAction(card, item);
  BuildInfo(card, item);
  // Only the button takes the pointer; a drag anywhere else on the card scrolls the list.
  const engine::Graphic* target = item.buttonAction->targetGraphic();
  // Runs after both builders, since it changes the graphics that exist by now; one added further
  // down would keep its own raycast setting.
  std::vector<engine::Graphic*> graphics;
  card.gameObject().GetComponentsInChildren(graphics, true);
  for (engine::Graphic* graphic : graphics)
    graphic->raycastTarget = graphic == target;
  return card.gameObject();
}

}  // namespace

// The check makes repeated calls harmless: the first registration stays in place.
void RegisterChallengeItemTemplate(engine::Templates& templates) {
  if (!templates.IsRegistered(kChallengeItemTemplate))
    templates.Register(kChallengeItemTemplate, BuildEntry);
}

// Makes no entries itself: the returned controller is given the content object to fill and the
// name of the template to make them from.
ChallengeController& BuildChallengeList(RectTransform& parent) {
  engine::Runtime& runtime = parent.gameObject().runtime();
  RegisterChallengeItemTemplate(runtime.templates());
  RectTransform& root = RectTransform::Create(runtime, "ChallengeList", &parent);
  root.Stretch();
  RectTransform& title = Box(root, "title", {0.0f, 0.0f}, {0.0f, kTitleHeight});
  // With the anchors on the parent's left and right top corners, a width of 0 means as wide as the
  // parent, while the height stays 160.
  title.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  title.SetPivot({0.5f, 1.0f});
  title.SetAnchoredPosition({0.0f, 0.0f});
  Label(title, "text", "CHALLENGES", {0.0f, 0.0f}, {1000.0f, kTitleHeight}, fonts::kTitle, 84.0f,
        palette::kWhite, TextAnchor::MiddleCenter, true);

  RectTransform& view = Box(root, "view", {0.0f, 0.0f}, {0.0f, 0.0f});
  view.Stretch();
  // Lowers the top edge by the title's height, so the cards scroll below the title: a root 1920
  // high leaves 1760 for the list.
  view.SetOffsetMax({0.0f, -kTitleHeight});
  auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
  scroll.horizontal = false;
  RectTransform& content = Box(view, "content", {0.0f, 0.0f}, {0.0f, 0.0f});
  // The content hangs from the top of the view with its pivot on its upper edge, so it grows
  // downwards as cards are added. With the pivot in its middle, a longer list would also push the
  // first card up.
  content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content.SetPivot({0.5f, 1.0f});
  content.SetAnchoredPosition({0.0f, 0.0f});
  auto& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // The spacing also pads the top and the bottom: 3 cards come to 28 + 3 x 220 + 2 x 28 + 28 = 772
  // units, which `fitHeight` makes the content's height.
  column.padding = {0.0f, 0.0f, kEntrySpacing, kEntrySpacing};
  column.spacing = kEntrySpacing;
  column.childAlignment = TextAnchor::UpperCenter;
  column.fitHeight = true;
  scroll.SetViewport(&view);
  scroll.SetContent(&content);

  auto& controller = root.gameObject().AddComponent<ChallengeController>();
  controller.scrollbar = &scroll;
  controller.content = &content.gameObject();
  controller.itemTemplate = kChallengeItemTemplate;
  return controller;
}

}  // namespace loftwing::game

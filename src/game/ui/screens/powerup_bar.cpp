/*
 * Builds the strip that holds the powerup cards and registers the function that makes a card.
 * BuildPowerupBar creates no cards: it gives the controller an empty row and the template name, so
 * the template has to be registered before a card is made from it. BuildCard draws one card, hands
 * its changing parts to a PowerupBtn and leaves their texts empty. It builds one upgrade control
 * for each entry in its table of kinds, and finally makes the face the only piece that takes the
 * pointer.
 */
#include "game/ui/screens/powerup_bar.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/powerup_ui/powerup_btn.h"
#include "game/progression/powerup_ui/powerup_ui_controller.h"
#include "game/progression/powerup_ui/powerup_upgrade_button.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using widgets::Decor;
using widgets::Label;
namespace palette = widgets::palette;
namespace icons = widgets::icons;
namespace fonts = engine::fonts;

constexpr glm::vec2 kCardSize{250.0f, 300.0f};
constexpr glm::vec2 kUpgradeSize{222.0f, 86.0f};
// The control is 86 high, so around this centre it spans -141 to -55: 9 above the card's bottom
// edge at -150 and 8 below the stage boxes, which end at -47.
constexpr float kUpgradeY = -98.0f;
constexpr float kBarHeight = 330.0f;
constexpr float kCardSpacing = 12.0f;
constexpr int kStageBoxes = 5;
constexpr engine::Color kUnlitStage = engine::HexColor(0xDCE3EA);
constexpr engine::Color kIncomeText = engine::HexColor(0x2F9E4F);

struct UpgradeLook {
  UpgradeButtonType type;
  widgets::ButtonLook look;
  const char* icon;
  // Null leaves the text empty and exposes it as priceText.
  const char* fixedText;  // instead of the price
};

// One buy control of a card: a raised face with an icon and the price (or a fixed word).
PowerupUpgradeButton& BuildUpgradeButton(RectTransform& card, const UpgradeLook& kind) {
  engine::Image& edge =
      widgets::Raised(card, "Upgrade", {0.0f, kUpgradeY}, kUpgradeSize, kind.look, 24.0f, 8.0f);
  RectTransform& root = *edge.rectTransform();
  auto& upgrade = root.gameObject().AddComponent<PowerupUpgradeButton>();
  upgrade.model.type = kind.type;
  // Raised returns the outer edge, and its first child is taken as the face to recolour. That
  // child must stay at index 0 and carry an Image.
  upgrade.background = root.GetChild(0).gameObject().GetComponent<engine::Image>();
  upgrade.activeColor = palette::kPrimary;
  upgrade.greyColor = palette::kDisabled;
  upgrade.adColor = palette::kSecondary;
  // No icon means a coin picture. The Coin, Gem and Disabled kinds take this path, while
  // RewardedAd and Locked show their glyph.
  const bool coin = kind.icon == nullptr;
  if (coin) {
    widgets::Coin(root, {-70.0f, 4.0f}, 52.0f);
  } else {
    Label(root, "icon", kind.icon, {-70.0f, 4.0f}, {60.0f, 60.0f}, fonts::kIcons, 40.0f,
          palette::kWhite, TextAnchor::MiddleCenter, true);
  }
  engine::Text& text =
      Label(root, "price", kind.fixedText != nullptr ? kind.fixedText : "", {28.0f, 4.0f},
            {150.0f, 70.0f}, fonts::kTitle, 44.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  // Kinds with a fixed word leave priceText unset, so "FREE" and "LOCKED" cannot be overwritten
  // through it.
  if (kind.fixedText == nullptr)
    upgrade.priceText = &text;
  return upgrade;
}

// The template builder: it creates the card under the parent given by the context and returns its
// object. Pieces are added from back to front, with the shadow before the face and the face before
// everything written on it.
engine::GameObject& BuildCard(const engine::TemplateContext& context) {
  RectTransform& card = RectTransform::Create(context.runtime, "PowerupCard", context.parent);
  card.SetSizeDelta(kCardSize);
  auto& button = card.gameObject().AddComponent<PowerupBtn>();
  Decor(card, "shadow", {0.0f, -8.0f}, kCardSize, engine::Color(0.0f, 0.0f, 0.0f, 0.18f), 30.0f);
  engine::Image& face =
      widgets::Shape(card, "face", {0.0f, 0.0f}, kCardSize, palette::kWhite, 30.0f);
  auto& click = card.gameObject().AddComponent<engine::Button>();
  click.SetTargetGraphic(&face);
  button.Button = &click;

  // The header is 234 wide and spans 80 to 144 in height, which leaves 8 at each side and 6 below
  // the card's top edge at 150.
  engine::Image& header = Decor(card, "header", {0.0f, 112.0f}, {kCardSize.x - 16.0f, 64.0f},
                                palette::kSecondary, 24.0f);
  button.headerBg = &header;
  button.nameText =
      &Label(*header.rectTransform(), "name", "", {0.0f, 2.0f}, {kCardSize.x - 24.0f, 60.0f},
             fonts::kTitle, 36.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  button.iconGlyph = &Label(card, "icon", "", {-58.0f, 44.0f}, {100.0f, 70.0f}, fonts::kIcons,
                            54.0f, palette::kSecondary, TextAnchor::MiddleCenter);
  Label(card, "lv", "LV", {52.0f, 69.0f}, {110.0f, 22.0f}, fonts::kBodyBold, 22.0f,
        palette::kDisabledEdge, TextAnchor::MiddleCenter);
  button.levelText = &Label(card, "level", "", {52.0f, 42.0f}, {120.0f, 36.0f}, fonts::kTitle,
                            40.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  button.infoTxt = &Label(card, "info", "", {52.0f, 14.0f}, {120.0f, 28.0f}, fonts::kTitle, 26.0f,
                          kIncomeText, TextAnchor::MiddleCenter);
  button.nextText = &Label(card, "next", "", {0.0f, -14.0f}, {kCardSize.x - 14.0f, 30.0f},
                           fonts::kBodyBold, 24.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  for (int j = 0; j < kStageBoxes; ++j) {
    // The 2.0 is the middle index of five boxes, so x runs -84, -42, 0, 42, 84 and leaves 8
    // between boxes 34 wide. A different kStageBoxes needs a different middle, or the row is off
    // centre.
    const float x = (static_cast<float>(j) - 2.0f) * 42.0f;
    button.stageBoxes.emplace_back(
        Decor(card, "stage", {x, -40.0f}, {34.0f, 14.0f}, kUnlitStage, 7.0f));
  }
  // The same colour the boxes are drawn with above, so a box set back to it looks as it did when
  // built.
  button.defaultStageColor = kUnlitStage;
  button.themeColors = {palette::kSecondary, palette::kSuccess, palette::kPrimary};
  const UpgradeLook kinds[] = {
      {UpgradeButtonType::Coin, {palette::kPrimary, palette::kPrimaryEdge}, nullptr, nullptr},
      {UpgradeButtonType::Gem, {palette::kPrimary, palette::kPrimaryEdge}, nullptr, nullptr},
      {UpgradeButtonType::RewardedAd,
       {palette::kSecondary, palette::kSecondaryEdge},
       icons::kFilm,
       "FREE"},
      {UpgradeButtonType::Disabled, {palette::kDisabled, palette::kDisabledEdge}, nullptr, nullptr},
      {UpgradeButtonType::Locked,
       {palette::kDisabled, palette::kDisabledEdge},
       icons::kLock,
       "LOCKED"},
  };
  // All the controls share one position on the card, so any shown together would cover each other.
  // They are stored in the order of the table.
  for (const UpgradeLook& kind : kinds)
    button.upgradeButtons.emplace_back(BuildUpgradeButton(card, kind));
  // The card itself is pressed: its pieces let the pointer through.
  std::vector<engine::Graphic*> graphics;
  card.gameObject().GetComponentsInChildren(graphics, true);
  // This has to come after the last piece is added, since a graphic created later would keep its
  // own raycastTarget. It also covers the upgrade controls, so a press on one of them reaches the
  // card's face and its Button.
  for (engine::Graphic* graphic : graphics) {
    if (graphic != &face)
      graphic->raycastTarget = false;
  }
  return card.gameObject();
}

}  // namespace

void RegisterPowerupCardTemplate(engine::Templates& templates) {
  // A second call does nothing and keeps the builder already registered under the name.
  if (!templates.IsRegistered(kPowerupCardTemplate))
    templates.Register(kPowerupCardTemplate, BuildCard);
}

PowerupUIController& BuildPowerupBar(engine::Transform& canvas) {
  engine::Runtime& runtime = canvas.gameObject().runtime();
  RectTransform& bar = RectTransform::Create(runtime, "PowerupBar", &canvas);
  // Anchored along the whole bottom edge, so a width delta of 0 means the full width of the
  // canvas. With the pivot at the bottom, y = -330 puts the bar's top exactly on the screen's
  // bottom edge.
  bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  bar.SetPivot({0.5f, 0.0f});
  bar.SetSizeDelta({0.0f, kBarHeight});
  bar.SetAnchoredPosition({0.0f, -kBarHeight});
  RectTransform& row = RectTransform::Create(runtime, "Cards", &bar);
  row.Stretch();
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = kCardSpacing;
  layout.childAlignment = TextAnchor::MiddleCenter;
  auto& controller = bar.gameObject().AddComponent<PowerupUIController>();
  controller.buttonTemplate = kPowerupCardTemplate;
  controller.UIContainer = &row.gameObject();
  return controller;
}

}  // namespace loftwing::game

#include "app/services_templates.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ads/local/local_ad_network.h"
#include "game/services/ads/local/test_advert_view.h"
#include "game/services/consent/consent_form_popup.h"
#include "game/services/consent/local_consent_sdk.h"
#include "game/ui/game_widgets.h"

namespace loftwing::app {
namespace {

namespace gallery = game::widgets;

using engine::RectTransform;
using engine::TextAnchor;
using gallery::Box;
using gallery::Decor;
using gallery::Label;
namespace palette = gallery::palette;
namespace icons = gallery::icons;

// Glyphs of the icon font: a label that shows one has to use engine::fonts::kIcons, as both do
// below.
constexpr const char* kShield = "\xEF\x84\xB2";
constexpr const char* kFilm = "\xEF\x80\x88";
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kBodyText = palette::kTextDark;
constexpr engine::Color kAdTop = engine::HexColor(0x3B2A6B);
constexpr engine::Color kAdBottom = engine::HexColor(0x1B2733);
// Above every screen of the game.
constexpr int kOverlayOrder = 1000;

// A canvas for each overlay lets the sorting order put it above the game's canvases without
// touching them. The returned rect is the parent for the caller's widgets. The context's parent is
// not used, so the overlay never hangs below another object.
RectTransform& Overlay(const engine::TemplateContext& context, const char* name) {
  engine::Canvas& canvas = engine::Canvas::Create(context.runtime, name);
  canvas.sortingOrder = kOverlayOrder;
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  return *canvas.rectTransform();
}

engine::GameObject& BuildConsentForm(const engine::TemplateContext& context) {
  RectTransform& root = Overlay(context, "ConsentForm");
  // The popup component goes on this stretched child, one level below the canvas object that the
  // template returns.
  RectTransform& panel = Box(root, "Form", {0.0f, 0.0f}, {0.0f, 0.0f});
  panel.Stretch();
  auto& form = panel.gameObject().AddComponent<game::ConsentFormPopup>();
  form.animDuration = 0.3f;
  // The first two numbers of a key are time and value: the card passes its full size at 0.65 with
  // 1.08 and settles at 1. Over 0.3 seconds the peak comes at about 0.195 seconds.
  form.animCurve = engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 2.6f}, {0.65f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  // Made before the card so that it lies behind it, and beside the card in the tree so that the
  // card's animation does not scale it.
  gallery::Shape(panel, "Backdrop", {0.0f, 0.0f}, {0.0f, 0.0f}, kDim).rectTransform()->Stretch();

  RectTransform& card = gallery::Card(panel, {880.0f, 1040.0f}, "YOUR PRIVACY",
                                      {palette::kSecondary, palette::kSecondaryEdge});
  form.SetAnimContainer(&card);
  engine::Image& badge =
      Decor(card, "badge", {0.0f, 280.0f}, {190.0f, 190.0f}, engine::HexColor(0xE6F3FF), 95.0f);
  Label(*badge.rectTransform(), "shield", kShield, {0.0f, 0.0f}, {190.0f, 190.0f},
        engine::fonts::kIcons, 110.0f, palette::kSecondary, TextAnchor::MiddleCenter);
  Label(card, "heading", "Adverts keep Loftwing free", {0.0f, 120.0f}, {760.0f, 70.0f},
        engine::fonts::kTitle, 52.0f, kBodyText, TextAnchor::MiddleCenter);
  Label(card, "text",
        "May our advert partners use data from this device to show you adverts that suit you? "
        "You can change your choice at any time in Settings.",
        {0.0f, -20.0f}, {740.0f, 210.0f}, engine::fonts::kBody, 40.0f, kBodyText,
        TextAnchor::MiddleCenter);
  // Handing both buttons to the popup is how the player's answer reaches it; no listener is added
  // here.
  form.acceptButton =
      &gallery::GameButton(card, "Accept", "ACCEPT", {0.0f, -230.0f}, {640.0f, 130.0f},
                           {palette::kPrimary, palette::kPrimaryEdge});
  // Declining is as much a choice as accepting: a live colour, never the disabled grey.
  form.declineButton =
      &gallery::GameButton(card, "Decline", "DECLINE", {0.0f, -385.0f}, {640.0f, 110.0f},
                           {palette::kSecondary, palette::kSecondaryEdge}, 46.0f);
  return root.gameObject();
}

engine::GameObject& BuildTestAdvert(const engine::TemplateContext& context) {
  RectTransform& root = Overlay(context, "LocalTestAdvert");
  auto& backdrop = Box(root, "Backdrop", {0.0f, 0.0f}, {0.0f, 0.0f})
                       .gameObject()
                       .AddComponent<gallery::VerticalGradient>();
  backdrop.rectTransform()->Stretch();
  backdrop.top = kAdTop;
  backdrop.bottom = kAdBottom;
  // Here the component sits on the canvas object itself, so it can be found directly on what the
  // template returns.
  auto& view = root.gameObject().AddComponent<game::TestAdvertView>();

  RectTransform& safe = Box(root, "Safe", {0.0f, 0.0f}, {0.0f, 0.0f});
  safe.Stretch();
  engine::Image& tag = Decor(safe, "tag", {-380.0f, 860.0f}, {220.0f, 70.0f},
                             engine::Color(1.0f, 1.0f, 1.0f, 0.16f), 35.0f);
  Label(*tag.rectTransform(), "text", "Ad", {0.0f, 0.0f}, {220.0f, 70.0f}, engine::fonts::kTitle,
        40.0f, palette::kWhite, TextAnchor::MiddleCenter);
  engine::Image& timer = Decor(safe, "countdown", {300.0f, 860.0f}, {330.0f, 80.0f},
                               engine::Color(0.0f, 0.0f, 0.0f, 0.35f), 40.0f);
  // The text is empty until the view writes to it through this pointer; kindText below works the
  // same way.
  view.countdownText =
      &Label(*timer.rectTransform(), "text", "", {0.0f, 0.0f}, {330.0f, 80.0f},
             engine::fonts::kBodyBold, 38.0f, palette::kWhite, TextAnchor::MiddleCenter);
  // Centred at 740 with a size of 110, the button ends at 795, 25 units below the countdown's
  // lower edge at 820.
  view.closeButton = &gallery::RoundButton(safe, "Close", icons::kTimes, {440.0f, 740.0f}, 110.0f,
                                           {palette::kWhite, palette::kDisabled});
  // RoundButton makes its texts itself, so they are searched for among its children. The one named
  // "label" turns dark because the button's face is white; texts with other names keep their
  // colour. A change of that name in RoundButton would leave the cross as it was.
  std::vector<engine::Text*> closeLabels;
  view.closeButton->gameObject().GetComponentsInChildren(closeLabels, true);
  for (engine::Text* label : closeLabels) {
    if (label->gameObject().name() == "label")
      label->color = palette::kTextDark;
  }

  RectTransform& card =
      gallery::Card(safe, {860.0f, 1000.0f}, "TEST AD", {palette::kPrimary, palette::kPrimaryEdge});
  engine::Image& art =
      Decor(card, "art", {0.0f, 170.0f}, {700.0f, 420.0f}, engine::HexColor(0x7EC8F2), 30.0f);
  // Centred 150 below the middle and 120 high, the hill reaches down to -210, which is the lower
  // edge of the 420-unit picture.
  Decor(*art.rectTransform(), "hill", {0.0f, -150.0f}, {700.0f, 120.0f}, engine::HexColor(0x7BC96F),
        30.0f);
  Label(*art.rectTransform(), "film", kFilm, {0.0f, 20.0f}, {300.0f, 300.0f}, engine::fonts::kIcons,
        170.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  view.kindText = &Label(card, "kind", "", {0.0f, -110.0f}, {760.0f, 80.0f}, engine::fonts::kTitle,
                         58.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  Label(card, "text", "A stand-in for an advert of the local advert network.", {0.0f, -210.0f},
        {720.0f, 110.0f}, engine::fonts::kBody, 38.0f, palette::kTextDark,
        TextAnchor::MiddleCenter);
  // A raised image and not a Button: it belongs to the picture of an advert and takes no press.
  engine::Image& install = gallery::Raised(card, "Install", {0.0f, -350.0f}, {520.0f, 120.0f},
                                           {palette::kSuccess, palette::kSuccessEdge}, 28.0f);
  Label(*install.rectTransform(), "label", "PLAY FREE", {0.0f, 4.0f}, {520.0f, 120.0f},
        engine::fonts::kTitle, 54.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  // The card was created after the close button in the same parent and would be drawn over it
  // where they meet; as the last sibling the button stays on top.
  view.closeButton->transform().SetAsLastSibling();
  return root.gameObject();
}

}  // namespace

void RegisterServiceTemplates(engine::Runtime& runtime) {
  engine::Templates& templates = runtime.templates();
  // The splash calls this each time it is built, so a key that is already taken is left alone and
  // the first builder registered for it stays in use.
  if (!templates.IsRegistered(game::LocalConsentSdk::kFormTemplate))
    templates.Register(game::LocalConsentSdk::kFormTemplate, BuildConsentForm);
  if (!templates.IsRegistered(game::LocalAdNetwork::kAdvertTemplate))
    templates.Register(game::LocalAdNetwork::kAdvertTemplate, BuildTestAdvert);
}

}  // namespace loftwing::app

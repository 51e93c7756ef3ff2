/*
 * Builds a band of three tabs over three stacked panels, plus an explanation popup stretched over
 * the canvas. BuildWidgetBand assembles both: it makes the tab buttons, fills the panels in the
 * same order, hands the two parents to a Tabber and returns the popup's entry. Each panel's button
 * takes a different route: the fill button drives its own bar through a guarded reference, the
 * cheer button sends an event, and the info button asks the popup manager by name.
 * RegisterGalleryFeedbackTemplate supplies the template that the cheer panel refers to by name.
 */
#include "app/ui_gallery_widgets.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_close_button.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/ui_animation.h"
#include "game/ui/game_widgets.h"
#include "game/ui/widgets/action_feedback_text.h"
#include "game/ui/widgets/explanation_popup.h"
#include "game/ui/widgets/progress_container.h"
#include "game/ui/widgets/tabber.h"

namespace loftwing::app {
namespace {

namespace gallery = game::widgets;
namespace palette = gallery::palette;
using engine::RectTransform;
using engine::TextAnchor;
using gallery::Box;
using gallery::Decor;
using gallery::Label;
using game::UIAnimation;

constexpr const char* kFeedbackTemplate = "GalleryFeedback";
// A quarter is exact in binary, so 0.75 plus one step is exactly 1.0 and meets the full-bar test
// in the fill button's listener.
constexpr float kFillStep = 0.25f;
constexpr glm::vec2 kPanelSize{980.0f, 430.0f};
const gallery::ButtonLook kPrimary{palette::kPrimary, palette::kPrimaryEdge};
const gallery::ButtonLook kSecondary{palette::kSecondary, palette::kSecondaryEdge};

// A cheer that rises and fades, then goes.
engine::GameObject& BuildFeedback(const engine::TemplateContext& context) {
  RectTransform& box = RectTransform::Create(context.runtime, kFeedbackTemplate, context.parent);
  box.SetSizeDelta({700.0f, 110.0f});
  // No shadow: the feedback's text goes to the template's first label.
  Label(box, "text", "", {0.0f, 0.0f}, {700.0f, 110.0f}, engine::fonts::kTitle, 84.0f,
        palette::kPrimary, TextAnchor::MiddleCenter);
  // The rise sets how long the object lives, since its end destroys it. The fade waits 0.4 seconds
  // and runs for 0.5, so both end at 0.9; change one and the other must follow, or the text is cut
  // off while still visible or lingers unseen.
  UIAnimation& rise = UIAnimation::PositionY(box.gameObject(), 0.0f, 120.0f, 0.9f);
  rise.style = UIAnimation::Style::EaseOut;
  rise.OnAnimationFinished = [](engine::GameObject& object) { object.runtime().Destroy(object); };
  rise.Play();
  UIAnimation& fade = UIAnimation::Alpha(box.gameObject(), 1.0f, 0.0f, 0.5f);
  fade.startDelay = 0.4f;
  fade.Play();
  return box.gameObject();
}

// Every panel gets the same place and size, so they lie on top of each other and the Tabber has to
// choose between them.
RectTransform& Panel(RectTransform& parent, const std::string& name) {
  return *Decor(parent, name, {0.0f, 0.0f}, kPanelSize, engine::Color(1.0f, 1.0f, 1.0f, 0.94f),
                40.0f)
              .rectTransform();
}

void BuildFillPanel(RectTransform& panel) {
  Label(panel, "title", "Level progress", {0.0f, 130.0f}, {900.0f, 70.0f}, engine::fonts::kBody,
        44.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  RectTransform& track =
      *Decor(panel, "track", {0.0f, 30.0f}, {800.0f, 64.0f}, engine::HexColor(0xDCE3EA), 32.0f)
           .rectTransform();
  engine::Image& fill =
      Decor(track, "fill", {0.0f, 0.0f}, {800.0f, 64.0f}, palette::kSuccess, 32.0f);
  fill.type = engine::Image::Type::Filled;
  engine::Text& percent =
      Label(track, "percent", "", {0.0f, 0.0f}, {800.0f, 64.0f}, engine::fonts::kTitle, 44.0f,
            palette::kWhite, TextAnchor::MiddleCenter, true);
  // The component sits on the track itself, and the fill and percentage it drives are the track's
  // children.
  auto& progress = track.gameObject().AddComponent<game::ProgressContainer>();
  progress.maskImage = &fill;
  progress.txtProgress = &percent;
  progress.progressTransform = &track.gameObject();
  engine::Button& more =
      gallery::GameButton(panel, "Fill", "FILL UP", {0.0f, -120.0f}, {420.0f, 120.0f}, kPrimary);
  // The click and the timer may both come after the bar is gone, so they hold a Ref and check it
  // for null instead of keeping the raw pointer.
  engine::Ref<game::ProgressContainer> bar(&progress);
  more.onClick.AddListener([bar] {
    game::ProgressContainer* shown = bar.get();
    if (shown == nullptr)
      return;
    // A full bar restarts before the step is added, and the progress is read again afterwards, so
    // the step counts from what Restart leaves. From 0.75 a press asks for 1.0; once the bar
    // stands there, the next press restarts it.
    if (shown->currentProgress >= 1.0f)
      shown->Restart();
    shown->updateProgress(shown->currentProgress + kFillStep);
  });
  // The gallery opens on a bar part filled.
  progress.ExecuteAfterTime(0.1f, [bar] {
    if (game::ProgressContainer* shown = bar.get())
      shown->updateProgress(0.75f);
  });
}

void BuildFeedbackPanel(RectTransform& panel) {
  RectTransform& texts = Box(panel, "texts", {0.0f, 60.0f}, {900.0f, 110.0f});
  auto& feedback = panel.gameObject().AddComponent<game::ActionFeedbackText>();
  feedback.textParent = &texts.gameObject();
  // Just the name is stored here, so RegisterGalleryFeedbackTemplate has to run before a cheer can
  // build its text.
  feedback.textTemplate = kFeedbackTemplate;
  engine::Button& cheer =
      gallery::GameButton(panel, "Cheer", "CHEER", {0.0f, -120.0f}, {420.0f, 120.0f}, kPrimary);
  // The button does not know the feedback component; the text travels in the event's paramStr. The
  // listener captures nothing, so it has no lifetime to guard.
  cheer.onClick.AddListener([] {
    game::EventManager::TriggerEvent(game::GameConstants::GameEvents::ACTION_FEEDBACK,
                                     game::EventParam({.paramStr = "Nice flight!"}));
  });
}

void BuildInfoPanel(RectTransform& panel) {
  Label(panel, "hint", "What do upgrades do?", {0.0f, 60.0f}, {900.0f, 80.0f}, engine::fonts::kBody,
        44.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  engine::Button& ask = gallery::GameButton(panel, "Explain", "EXPLAIN", {0.0f, -120.0f},
                                            {420.0f, 120.0f}, kSecondary);
  ask.onClick.AddListener([] {
    // The manager is looked up at click time, so it need not exist while the panel is being built;
    // without one the click does nothing.
    if (game::PopupManager* popups = game::PopupManager::Instance()) {
      popups->Show(std::string(game::Name(game::PopupId::explanation)),
                   {std::string("Upgrades launch you faster, fly you farther and pay more coins "
                                "for every metre.")});
    }
  });
}

game::ExplanationPopup& BuildExplanation(RectTransform& canvas) {
  RectTransform& root = Box(canvas, "ExplanationPopup", {0.0f, 0.0f}, {0.0f, 0.0f});
  root.Stretch();
  auto& popup = root.gameObject().AddComponent<game::ExplanationPopup>();
  // Added before the card, so it comes first among the root's children and the card can lie over
  // it.
  Decor(root, "Backdrop", {0.0f, 0.0f}, {0.0f, 0.0f}, engine::Color(0.0f, 0.0f, 0.0f, 0.55f))
      .rectTransform()
      ->Stretch();
  RectTransform& card = gallery::Card(root, {760.0f, 520.0f}, "HOW IT WORKS", kSecondary);
  // The card alone is the animated container; the backdrop is its sibling and stays outside it.
  popup.SetAnimContainer(&card);
  popup.explanationText =
      &Label(card, "text", "", {0.0f, 20.0f}, {640.0f, 260.0f}, engine::fonts::kBody, 44.0f,
             palette::kTextDark, TextAnchor::MiddleCenter);
  // Half the card is 380 by 260, so this position stops 8 units short of that on both axes. No
  // click listener is added here: closing is left to the PopupCloseButton component.
  engine::Button& close =
      gallery::RoundButton(card, "Close", gallery::icons::kTimes, {372.0f, 252.0f}, 96.0f,
                           {palette::kDanger, palette::kDangerEdge});
  close.gameObject().AddComponent<game::PopupCloseButton>();
  return popup;
}

}  // namespace

// A repeated call keeps the first registration.
void RegisterGalleryFeedbackTemplate(engine::Runtime& runtime) {
  if (!runtime.templates().IsRegistered(kFeedbackTemplate))
    runtime.templates().Register(kFeedbackTemplate, BuildFeedback);
}

game::PopupInfo BuildWidgetBand(RectTransform& safe, RectTransform& canvas) {
  // Between the top band's level list and the bottom band's settings card.
  RectTransform& band = Box(safe, "Widgets", {0.0f, 0.0f}, {1080.0f, 700.0f});
  RectTransform& tabs = Box(band, "tabs", {0.0f, 275.0f}, {1000.0f, 110.0f});
  RectTransform& panels = Box(band, "panels", {0.0f, -35.0f}, kPanelSize);
  const std::array<const char*, 3> names = {"FILL", "CHEER", "INFO"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The positions come out at -250, 0 and 250; with buttons 220 wide, that leaves 30 between
    // neighbours.
    gallery::GameButton(tabs, names[i], names[i], {-250.0f + 250.0f * static_cast<float>(i), 0.0f},
                        {220.0f, 96.0f}, kSecondary, 44.0f)
        .colors.disabled = engine::Color(0.8f, 0.8f, 0.8f, 1.0f);
  }
  // Keep this order in step with the names above: the Tabber is given just the two parents, so
  // child order is what ties a button to its panel.
  BuildFillPanel(Panel(panels, "Fill panel"));
  BuildFeedbackPanel(Panel(panels, "Cheer panel"));
  BuildInfoPanel(Panel(panels, "Info panel"));
  auto& tabber = band.gameObject().AddComponent<game::Tabber>();
  tabber.tabberPanels.useTabParent = {true, &tabs.gameObject()};
  tabber.tabberPanels.usePanelParent = {true, &panels.gameObject()};

  game::ExplanationPopup& popup = BuildExplanation(canvas);
  // This must be the same name that the Explain button passes to Show.
  return {std::string(game::Name(game::PopupId::explanation)), &popup};
}

}  // namespace loftwing::app

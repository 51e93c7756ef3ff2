/*
 * Drives a gauge that fills an icon from the bottom as a feature nears its unlocking, and builds
 * its widgets. Three copies of one glyph are layered: a grey silhouette, a coloured copy clipped
 * by the fill's mask, and a transparent one faded in on completion. SetFeatureProgress resets the
 * layers for a new feature, then PlayProgressAnimation counts the percentage up and, when told the
 * feature is complete, hands over to PlayFeatureCompleted. SetProgress keeps the label and the
 * fill height in step throughout.
 */
#include "game/ui/feature_progress/feature_progress_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/progression/feature_progress/feature_progress_controller.h"
#include "game/progression/feature_progress/feature_progress_info.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

namespace palette = widgets::palette;
using engine::TextAnchor;

constexpr float kCountSeconds = 1.0f;
constexpr float kRevealDelay = 0.1f;
constexpr float kRevealSeconds = 0.35f;
constexpr engine::Color kSilhouette = engine::HexColor(0xDCE2E8);

const char* Glyph(FeatureIconKind icon) {
  switch (icon) {
    case FeatureIconKind::Gift:
      return widgets::icons::kGift;
    case FeatureIconKind::Trophy:
      return widgets::icons::kTrophy;
    case FeatureIconKind::Plane:
      return widgets::icons::kPlane;
    case FeatureIconKind::Heart:
      return widgets::icons::kHeart;
    case FeatureIconKind::Flag:
      return widgets::icons::kFlag;
    case FeatureIconKind::Film:
      return widgets::icons::kFilm;
    case FeatureIconKind::Star:
      // Star leaves the switch to share the final return, which also catches a value outside the
      // enumeration.
      break;
  }
  return widgets::icons::kStar;
}

// The glyph starts as empty text; SetImages puts the same character into all three layers later.
engine::Text& Icon(engine::RectTransform& parent, const char* name, engine::Color color) {
  engine::Text& glyph = widgets::Label(
      parent, name, "", {0.0f, 0.0f}, glm::vec2(FeatureProgressUI::kIconSize),
      engine::fonts::kIcons, FeatureProgressUI::kIconSize * 0.85f, color, TextAnchor::MiddleCenter);
  glyph.richText = false;
  return glyph;
}

}  // namespace

void FeatureProgressUI::SetFeatureProgress(int index, const FeatureProgressModel& model) {
  // The same index again leaves the gauge as it stands, percentage included, so changed model data
  // under that index is not picked up.
  if (index == shownIndex_)
    return;
  shownIndex_ = index;
  if (engine::Text* title = textTitle.get())
    title->text =
        model.FeatureInfo.FeatureName.empty() ? "NEW FEATURE" : model.FeatureInfo.FeatureName;
  // Undoes the hiding done by PlayFeatureCompleted for the previous feature, as SetImages does for
  // the pattern and the revealed icon.
  ActivateTexts(true);
  SetProgress(0);
  SetImages(model.FeatureInfo.FeatureIcon);
}

// Clamps first, so 130 shows as "100%" and the fill never outgrows the icon. At 25 the fill is a
// quarter of the icon's height, at 0 it has no height and the mask shows nothing.
void FeatureProgressUI::SetProgress(int percent) {
  shownPercent_ = std::clamp(percent, 0, 100);
  if (engine::Text* label = textProgress.get())
    label->text = std::to_string(shownPercent_) + "%";
  if (engine::GameObject* clip = fill.get())
    engine::RectTransform::Of(*clip)->SetSizeDelta(
        {kIconSize, kIconSize * static_cast<float>(shownPercent_) / 100.0f});
}

void FeatureProgressUI::SetImages(FeatureIconKind icon) {
  for (const auto& glyph : {imgMask, imgPattern, imgIcon}) {
    if (engine::Text* text = glyph.get())
      text->text = Glyph(icon);
  }
  if (engine::Text* pattern = imgPattern.get())
    pattern->gameObject().SetActive(true);
  // Only the alpha is cleared; the glyph's colour stays for the fade in PlayFeatureCompleted.
  if (engine::Text* reveal = imgIcon.get())
    reveal->color.a = 0.0f;
}

void FeatureProgressUI::ActivateTexts(bool active) {
  for (const auto& label : {textTitle, textProgress}) {
    if (engine::Text* text = label.get())
      text->gameObject().SetActive(active);
  }
}

// Both tweens have to go before a new count, or an earlier one would go on writing the percentage
// or the icon's alpha.
void FeatureProgressUI::KillTheAnimation() {
  for (engine::Ref<engine::Tween>* tween : {&progressTween_, &fadeTween_}) {
    if (engine::Tween* running = tween->get())
      running->Kill();
    tween->reset();
  }
}

void FeatureProgressUI::PlayProgressAnimation(int startValue, int endValue, bool completed) {
  KillTheAnimation();
  // Shows the start value at once, since the tween waits for animationDelay before it counts.
  SetProgress(startValue);
  engine::Ref<FeatureProgressUI> self(this);
  engine::Tween& count =
      engine::TweenManager::Of(runtime())
          .Float(static_cast<float>(startValue), static_cast<float>(endValue), kCountSeconds,
                 [self](float value) {
                   // Rounds to the nearest whole percent: 42.6 shows as "43%", where a plain cast
                   // would give 42.
                   if (FeatureProgressUI* gauge = self.get())
                     gauge->SetProgress(static_cast<int>(std::lround(value)));
                 })
          .SetDelay(animationDelay)
          .SetTarget(gameObject())
          .OnComplete([self, completed] {
            // Completion comes from the caller's flag, not from endValue, so reaching 100 does not
            // start the reveal by itself.
            if (FeatureProgressUI* gauge = self.get(); gauge != nullptr && completed)
              gauge->PlayFeatureCompleted();
          });
  progressTween_ = &count;
}

void FeatureProgressUI::PlayFeatureCompleted() {
  if (engine::Text* pattern = imgPattern.get())
    pattern->gameObject().SetActive(false);
  ActivateTexts(false);
  SetProgress(0);
  if (engine::Text* icon = imgIcon.get())
    fadeTween_ = &engine::tweens::Fade(*icon, 1.0f, kRevealSeconds).SetDelay(kRevealDelay);
}

FeatureProgressController& BuildFeatureGauge(engine::RectTransform& parent, glm::vec2 center) {
  engine::RectTransform& holder = widgets::Box(parent, "FeatureProgress", center, {440.0f, 470.0f});
  // The holder stays inactive until the gauge's and the controller's fields are set, so neither
  // component becomes active half wired.
  holder.gameObject().SetActive(false);
  engine::Image& card = widgets::Raised(holder, "card", {0.0f, 0.0f}, {440.0f, 470.0f},
                                        {palette::kWhite, palette::kDisabled}, 40.0f);
  engine::RectTransform& face = *card.rectTransform();
  auto& gauge = card.gameObject().AddComponent<FeatureProgressUI>();
  gauge.textTitle =
      &widgets::Label(face, "title", "", {0.0f, 180.0f}, {400.0f, 70.0f}, engine::fonts::kTitle,
                      48.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  engine::RectTransform& icon =
      widgets::Box(face, "icon", {0.0f, 10.0f}, glm::vec2(FeatureProgressUI::kIconSize));
  gauge.imgMask = &Icon(icon, "mask", kSilhouette);
  // The fill grows from the icon's bottom edge; the coloured glyph inside stays put.
  engine::RectTransform& fill =
      widgets::Box(icon, "fill", {0.0f, 0.0f}, {FeatureProgressUI::kIconSize, 0.0f});
  fill.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  fill.SetPivot({0.5f, 0.0f});
  fill.SetAnchoredPosition({0.0f, 0.0f});
  fill.gameObject().AddComponent<engine::RectMask>();
  engine::RectTransform& pattern =
      widgets::Box(fill, "pattern", {0.0f, 0.0f}, glm::vec2(FeatureProgressUI::kIconSize));
  // Anchored to the fill's bottom edge, which does not move as the fill grows, and kept at full
  // icon size, so a taller fill uncovers more of the glyph without stretching or shifting it.
  pattern.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  pattern.SetPivot({0.5f, 0.0f});
  pattern.SetAnchoredPosition({0.0f, 0.0f});
  gauge.imgPattern = &Icon(pattern, "glyph", palette::kPrimary);
  gauge.fill = &fill.gameObject();
  // A child of the icon, not of the fill: the mask would otherwise clip it away when
  // PlayFeatureCompleted sets the progress to 0.
  gauge.imgIcon = &Icon(icon, "reveal", palette::kCoin);
  gauge.textProgress = &widgets::Label(face, "percent", "0%", {0.0f, -170.0f}, {400.0f, 80.0f},
                                       engine::fonts::kTitle, 64.0f, palette::kPrimaryEdge,
                                       TextAnchor::MiddleCenter);
  auto& controller = holder.gameObject().AddComponent<FeatureProgressController>();
  controller.progressUI = &gauge;
  // The card is switched off before its holder is switched on, so the controller becomes active
  // while the gauge stays hidden.
  card.gameObject().SetActive(false);
  holder.gameObject().SetActive(true);
  return controller;
}

}  // namespace loftwing::game

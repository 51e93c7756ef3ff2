/*
 * Builds the flight display's widgets in code and wires them to the components that drive them.
 * Each builder lays out one display under the HUD root, then adds its component to that root and
 * points it at the widgets it will change. The components thus sit outside the pills and the bar,
 * and hiding one of those does not switch its component off. The texts and the fill set here are
 * only starting values.
 */
#include "game/flight/hud/flight_hud.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flight/hud/glider_distance_ui.h"
#include "game/flight/hud/level_progress_ui.h"
#include "game/flight/hud/speedometer.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

using engine::TextAnchor;
using widgets::Decor;
using widgets::Label;
namespace palette = widgets::palette;
namespace icons = widgets::icons;
namespace fonts = engine::fonts;

// Canvas units of the 1080 x 1920 reference screen, from its centre.
constexpr glm::vec2 kPillSize{430.0f, 140.0f};
// A pill's card sits this far above its shadow, the pill's root.
constexpr glm::vec2 kCardInPill{0.0f, 6.0f};
constexpr float kDialDiameter = 108.0f;
constexpr float kBarX = 470.0f;
constexpr float kBarHeight = 760.0f;
constexpr float kBarWidth = 26.0f;
constexpr float kIconDiameter = 86.0f;
constexpr engine::Color kPill{1.0f, 1.0f, 1.0f, 0.92f};
constexpr engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color kDialFace = engine::HexColor(0xE9EEF2);

// A rounded white card that fades as one.
engine::RectTransform& Pill(engine::Transform& parent, const char* name, glm::vec2 center) {
  engine::Image& shadow = Decor(parent, name, center - kCardInPill, kPillSize,
                                engine::Color(0.0f, 0.0f, 0.0f, 0.12f), kPillSize.y * 0.5f);
  engine::RectTransform& root = *shadow.rectTransform();
  // The position is set again after the anchors because it now counts from the parent's top
  // centre, not its middle; the pill keeps its distance from the top edge on a taller screen.
  root.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  root.SetAnchoredPosition(center - kCardInPill);
  // On the root, the group covers the shadow, the card and whatever a builder adds to the pill
  // later, and lets touches through. The builders fetch it as their container, so it must be added
  // here.
  shadow.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  Decor(root, "card", kCardInPill, kPillSize, kPill, kPillSize.y * 0.5f);
  return root;
}

void BuildSpeedometer(engine::Transform& hud) {
  // The mirrored x puts this pill from -450 to -20 and the distance pill from 20 to 450, a gap of
  // 40 units.
  engine::RectTransform& pill =
      Pill(hud, "Speedometer", {-kDistancePillCenter.x, kDistancePillCenter.y});
  // x is -215 + 80 = -135, so the dial starts 26 units inside the card's left edge; y repeats the
  // card's lift above the root.
  const glm::vec2 dialCenter{-kPillSize.x * 0.5f + 80.0f, 6.0f};
  engine::Image& dial =
      Decor(pill, "dial", dialCenter, glm::vec2(kDialDiameter), kDialFace, kDialDiameter * 0.5f);
  Decor(*dial.rectTransform(), "hub", {0.0f, 0.0f}, glm::vec2(20.0f), palette::kTextDark, 10.0f);
  engine::Image& needle = Decor(*dial.rectTransform(), "needle", {0.0f, 0.0f},
                                {10.0f, kDialDiameter * 0.46f}, palette::kPrimary, 5.0f);
  // Puts the turning point about 4 units above the needle's lower end (0.08 of 49.68), so it
  // swings about the hub instead of its own middle.
  needle.rectTransform()->SetPivot({0.5f, 0.08f});
  engine::Text& speed = Label(pill, "speed", "0 km/h", {55.0f, 6.0f}, {300.0f, 100.0f},
                              fonts::kTitle, 60.0f, palette::kTextDark, TextAnchor::MiddleCenter);

  auto& meter = hud.gameObject().AddComponent<Speedometer>();
  meter.container = pill.gameObject().GetComponent<engine::CanvasGroup>();
  meter.speedLabel = &speed;
  meter.arrow = &needle.gameObject();
}

void BuildDistance(engine::Transform& hud) {
  engine::RectTransform& pill = Pill(hud, "Distance", kDistancePillCenter);
  Label(pill, "flag", icons::kFlag, {-kPillSize.x * 0.5f + 80.0f, 6.0f}, {90.0f, 90.0f},
        fonts::kIcons, 56.0f, palette::kPrimary, TextAnchor::MiddleCenter);
  engine::Text& distance = DistanceLabel(pill, kCardInPill);
  auto& display = hud.gameObject().AddComponent<GliderDistanceUI>();
  display.container = pill.gameObject().GetComponent<engine::CanvasGroup>();
  display.distanceText = &distance;
}

void BuildProgressBar(engine::Transform& hud) {
  // One icon taller than the bar, 846 units, so that the icon centred on either end (380 from the
  // middle, plus its half of 43) still fits.
  engine::RectTransform& root = widgets::Box(hud, "LevelProgress", {kBarX, -60.0f},
                                             {kIconDiameter, kBarHeight + kIconDiameter});
  Decor(root, "track", {0.0f, 0.0f}, {kBarWidth, kBarHeight}, kTrack, kBarWidth * 0.5f);
  engine::Image& fill = Decor(root, "fill", {0.0f, 0.0f}, {kBarWidth, kBarHeight},
                              palette::kPrimary, kBarWidth * 0.5f);
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::FillMethod::Vertical;
  fill.fillAmount = 0.0f;
  Label(root, "finish", icons::kFlag, {0.0f, kBarHeight * 0.5f + 70.0f}, {80.0f, 80.0f},
        fonts::kIcons, 50.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  engine::Image& icon = Decor(root, "glider", {0.0f, -kBarHeight * 0.5f}, glm::vec2(kIconDiameter),
                              palette::kWhite, kIconDiameter * 0.5f);
  Label(*icon.rectTransform(), "plane", icons::kPlane, {0.0f, 0.0f}, glm::vec2(kIconDiameter),
        fonts::kIcons, 46.0f, palette::kSecondary, TextAnchor::MiddleCenter);
  // A child of the icon, so it climbs along with it; its right edge, at -125 + 80 = -45, stops 2
  // units short of the icon.
  engine::Text& percent =
      Label(*icon.rectTransform(), "percent", "0%", {-125.0f, 0.0f}, {160.0f, 70.0f}, fonts::kTitle,
            44.0f, palette::kWhite, TextAnchor::MiddleRight, true);

  auto& progress = hud.gameObject().AddComponent<LevelProgressUI>();
  progress.container = &root.gameObject();
  progress.fillBar = &fill;
  progress.gliderIcon = &icon.gameObject();
  progress.percentageText = &percent;
  // The icon's travel in the root's frame, -380 to 380, must match the ends of the track or the
  // icon and the fill drift apart.
  progress.minY = -kBarHeight * 0.5f;
  progress.maxY = kBarHeight * 0.5f;
  // Only the bar's own object goes inactive; LevelProgressUI is on the HUD root and can still hear
  // the launch.
  root.gameObject().SetActive(false);
}

}  // namespace

engine::Text& DistanceLabel(engine::Transform& parent, glm::vec2 pillCenter) {
  // The number sits 50 units right of the card's centre, leaving room for the flag. `pillCenter`
  // is in the parent's frame, so BuildDistance, whose parent is the pill itself, passes just the
  // card's offset.
  return Label(parent, "distance", "0 m", pillCenter + glm::vec2(50.0f, 0.0f), {300.0f, 100.0f},
               fonts::kTitle, 60.0f, palette::kTextDark, TextAnchor::MiddleCenter);
}

void RegisterFlightHudTemplate(engine::Templates& templates) {
  templates.Register(
      kFlightHudTemplate, [](const engine::TemplateContext& context) -> engine::GameObject& {
        engine::RectTransform& rect =
            engine::RectTransform::Create(context.runtime, "FlightHud", context.parent);
        auto& canvas = rect.gameObject().AddComponent<engine::Canvas>();
        canvas.sortingOrder = 5;
        rect.gameObject().AddComponent<engine::CanvasScaler>();
        BuildSpeedometer(rect);
        BuildDistance(rect);
        BuildProgressBar(rect);
        return rect.gameObject();
      });
}

}  // namespace loftwing::game

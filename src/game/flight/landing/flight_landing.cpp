/*
 * Builds the objects that serve the end of a flight, and the popup shown before it. The registered
 * template makes a Landing object that carries the flag, the pilot fitter, the reports, the
 * tutorials and the summary's canvas. The builders create the visuals first and then hand them to
 * the component that drives them, so the behaviour itself lives in those components.
 * BuildGameFlowPopup is called separately with a popup canvas and returns a popup whose two
 * containers are already wired.
 */
#include "game/flight/landing/flight_landing.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/physics/physics_query.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/flight/glider_builder.h"
#include "game/flight/hud/flight_hud.h"
#include "game/flight/landing/character_controller.h"
#include "game/flight/landing/flag.h"
#include "game/flight/landing/flag_controller.h"
#include "game/flight/landing/flight_report.h"
#include "game/flight/landing/flight_summary_canvas.h"
#include "game/flight/landing/game_flow_popup.h"
#include "game/flight/landing/layout_report.h"
#include "game/flight/landing/level_tutorials.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

using engine::TextAnchor;
using widgets::Label;
namespace palette = widgets::palette;
namespace icons = widgets::icons;
namespace fonts = engine::fonts;

// The flag's parts are placed from this length, so changing it moves the pole's centre, the
// pennant and the knob together.
constexpr float kPoleLength = 3.4f;
constexpr const char* kArrowLeft = "\xEF\x81\xA0";
constexpr engine::Color kHintPill{0.14f, 0.19f, 0.24f, 0.55f};
// Where the income tag ends, from the distance pill's centre: under the number (which sits right of
// the pill's centre), over the pill's bottom edge; and how far below that it first shows.
constexpr glm::vec2 kIncomeLanding{50.0f, -85.0f};
constexpr float kIncomeRise = 165.0f;

// Position and angles are local to the parent, which is why the parts of the flag turn with its
// root when it swings.
engine::GameObject& Piece(engine::Scene& scene, engine::Transform& parent, const char* name,
                          engine::MeshPtr mesh, std::uint32_t rgb, glm::vec3 position,
                          glm::vec3 rotation = glm::vec3(0.0f)) {
  engine::GameObject& piece = scene.CreateObject(name, &parent);
  piece.transform().SetLocalPosition(position);
  piece.transform().SetLocalEulerAngles(rotation);
  engine::Material material;
  material.color = engine::HexColor(rgb);
  piece.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
  return piece;
}

// Lies along -x at rest, so that its swing to -90 degrees about z stands it up with the pennant
// facing the camera.
Flag& BuildFlag(engine::Scene& scene, engine::Transform& parent) {
  engine::GameObject& root = scene.CreateObject("Flag", &parent);
  // The centre lies half a length out, at x = -1.7, so the pole runs from the root's origin to x =
  // -3.4 and the swing pivots on its foot. The quarter turn lays the cylinder along x.
  Piece(scene, root.transform(), "pole", engine::MakeCylinder(0.07f, kPoleLength, 8), 0xF4F6F8,
        {-kPoleLength * 0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  // Centred at (-2.95, 0.62) while the flag lies down. The turn of -90 degrees takes this to
  // (0.62, 2.95), beside the pole near its top.
  Piece(scene, root.transform(), "pennant", engine::MakeBox({0.8f, 1.2f, 0.05f}), 0xFF8A3D,
        {-kPoleLength + 0.45f, 0.62f, 0.0f});
  Piece(scene, root.transform(), "knob", engine::MakeSphere(0.13f, 1), 0xFFC93C,
        {-kPoleLength - 0.05f, 0.0f, 0.0f});
  Piece(scene, root.transform(), "base", engine::MakeCylinder(0.35f, 0.12f, 10), 0x5B6770,
        {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  Flag& flag = root.AddComponent<Flag>();
  // Built inactive, so the flag does not show until it is activated.
  root.SetActive(false);
  return flag;
}

// Groups made here let touches through. A caller that puts a button inside has to turn
// blocksRaycasts back on.
engine::CanvasGroup& Group(engine::Transform& parent, const char* name, glm::vec2 center,
                           glm::vec2 size) {
  engine::RectTransform& rect = widgets::Box(parent, name, center, size);
  auto& group = rect.gameObject().AddComponent<engine::CanvasGroup>();
  group.blocksRaycasts = false;
  return group;
}

// A group hanging from the top centre of the screen, as the flight's pills do.
engine::CanvasGroup& TopGroup(engine::Transform& parent, const char* name, glm::vec2 center,
                              glm::vec2 size) {
  engine::CanvasGroup& group = Group(parent, name, center, size);
  auto& rect = *engine::RectTransform::Of(group.gameObject());
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  // An anchored position is measured from the anchors, so the centre is set again once they have
  // moved to the top edge. A negative y now reaches down from there.
  rect.SetAnchoredPosition(center);
  return group;
}

// The summary counts the distance in the distance pill's own place, so that a flight shows one
// distance. The income tag rises from below the pill to the distance's place, shrinking to half:
// its face sits off the group's centre so that it lands hung under the pill's number, never over
// it. The reward then comes in below the pill.
void BuildSummary(engine::Runtime& runtime, engine::Transform& parent) {
  engine::RectTransform& rect = engine::RectTransform::Create(runtime, "FlightSummary", &parent);
  // The parent is the plain Landing object and not a UI element, so the summary brings its own
  // canvas and scaler.
  rect.gameObject().AddComponent<engine::Canvas>().sortingOrder = 6;
  rect.gameObject().AddComponent<engine::CanvasScaler>();

  engine::CanvasGroup& distance = TopGroup(rect, "Distance", kDistancePillCenter, {430.0f, 140.0f});
  engine::Text& distanceText = DistanceLabel(distance.transform(), {0.0f, 0.0f});

  constexpr glm::vec2 kIncomeSize{330.0f, 130.0f};
  const glm::vec2 landing = kDistancePillCenter + kIncomeLanding;
  // Undoes the shrinking in advance. At a final scale of one half, the offset (50, -85) becomes
  // (100, -170) here; when the group reaches the pill's centre at that scale, the face is drawn at
  // (50, -85) again.
  const glm::vec2 face = (landing - kDistancePillCenter) / FlightSummaryCanvas::kIncomeSlideScale;
  // Subtracting the face puts the visible tag, not the group's centre, 165 below its landing
  // place. Relative to the pill's centre the group starts at (-50, -80) and the tag at (50, -250).
  engine::CanvasGroup& income =
      TopGroup(rect, "Income", landing + glm::vec2(0.0f, -kIncomeRise) - face, kIncomeSize);
  widgets::Raised(income.transform(), "pill", face, kIncomeSize,
                  {palette::kPrimary, palette::kPrimaryEdge}, 65.0f);
  engine::Text& incomeText =
      Label(income.transform(), "value", "1.0x", face + glm::vec2(0.0f, 6.0f), kIncomeSize,
            fonts::kTitle, 80.0f, palette::kWhite, TextAnchor::MiddleCenter, true);

  // The card's top edge is 300 - 110 = 190 below the pill's centre. The landed tag, 65 high at
  // half scale and centred 85 below, ends at 117.5, so the two do not overlap.
  engine::CanvasGroup& reward =
      TopGroup(rect, "Reward", {0.0f, kDistancePillCenter.y - 300.0f}, {620.0f, 220.0f});
  widgets::Decor(reward.transform(), "card", {0.0f, 0.0f}, {620.0f, 220.0f},
                 engine::Color(1.0f, 1.0f, 1.0f, 0.95f), 60.0f);
  widgets::Coin(reward.transform(), {-190.0f, 0.0f}, 130.0f);
  engine::Text& rewardText =
      Label(reward.transform(), "value", "0", {70.0f, 0.0f}, {380.0f, 200.0f}, fonts::kTitle,
            120.0f, palette::kCoinOutline, TextAnchor::MiddleCenter);

  auto& summary = rect.gameObject().AddComponent<FlightSummaryCanvas>();
  summary.distanceGroup = &distance;
  summary.incomeGroup = &income;
  summary.rewardGroup = &reward;
  summary.distanceText = &distanceText;
  summary.incomeText = &incomeText;
  summary.rewardText = &rewardText;
}

}  // namespace

// The builder captures nothing and works from the context it is given, so a Landing object depends
// on its own scene, parent and runtime.
void RegisterFlightLandingTemplate(engine::Templates& templates) {
  templates.Register(
      kFlightLandingTemplate, [](const engine::TemplateContext& context) -> engine::GameObject& {
        engine::GameObject& root = context.scene.CreateObject("Landing", context.parent);
        auto& flags = root.AddComponent<FlagController>();
        flags.flag = &BuildFlag(context.scene, root.transform());
        // The ground, not the scattered glider lying on it.
        flags.flagGroundMask = ~engine::LayerBit(kGliderLayer);
        // On waking, the fitter searches upwards for a LevelScreen, so context.parent has to
        // belong to one. Without it, gliders that already exist are not fitted; those from a
        // respawn event still are.
        root.AddComponent<PilotFitter>();
        root.AddComponent<LayoutReport>();
        root.AddComponent<LevelTutorials>();
        root.AddComponent<FlightReport>();
        BuildSummary(context.runtime, root.transform());
        return root;
      });
}

// Both containers are built under the stretched Content object, and the popup starts with the tap
// button active and the back container inactive.
GameFlowPopup& BuildGameFlowPopup(engine::Transform& popupCanvas) {
  engine::Runtime& runtime = popupCanvas.gameObject().runtime();
  engine::RectTransform& root = engine::RectTransform::Create(runtime, "GameFlow", &popupCanvas);
  root.Stretch();
  engine::RectTransform& content = engine::RectTransform::Create(runtime, "Content", &root);
  content.Stretch();

  // The group leaves a margin of 20 at the sides of its button and 10 above and below. Raycasts
  // are turned on again because the button has to receive taps.
  engine::CanvasGroup& tap = Group(content, "TapToFly", {0.0f, -520.0f}, {680.0f, 200.0f});
  tap.blocksRaycasts = true;
  engine::Button& tapButton =
      widgets::GameButton(tap.transform(), "Button", "TAP TO FLY", {0.0f, 0.0f}, {640.0f, 180.0f},
                          {palette::kPrimary, palette::kPrimaryEdge}, 72.0f);

  engine::CanvasGroup& back = Group(content, "Back", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  back.blocksRaycasts = true;
  // Offsets count from the middle of the 1080 by 1920 group, so the button's centre is 540 - 420 =
  // 120 from the left edge and 960 - 780 = 180 from the bottom.
  engine::Button& backButton =
      widgets::RoundButton(back.transform(), "Button", kArrowLeft, {-420.0f, -780.0f}, 150.0f,
                           {palette::kSecondary, palette::kSecondaryEdge});
  // Above the launch field, clear of the glider being pulled back.
  Label(back.transform(), "hand", icons::kHandPointer, {0.0f, 440.0f}, {140.0f, 140.0f},
        fonts::kIcons, 96.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  // The hint text repeats this centre and size, so the two have to be moved or resized together.
  widgets::Decor(back.transform(), "hintPill", {0.0f, 300.0f}, {860.0f, 110.0f}, kHintPill, 55.0f);
  Label(back.transform(), "hint", "Pull the glider back and let go!", {0.0f, 300.0f},
        {860.0f, 110.0f}, fonts::kBodyBold, 50.0f, palette::kWhite, TextAnchor::MiddleCenter);

  auto& popup = root.gameObject().AddComponent<GameFlowPopup>();
  popup.SetAnimContainer(&content);
  popup.containerTapToFly = &tap;
  popup.containerBack = &back;
  popup.buttonTapToFly = &tapButton;
  popup.buttonBack = &backButton;
  // Hidden after the wiring, so the popup already holds its references to this container and its
  // button.
  back.gameObject().SetActive(false);
  return popup;
}

}  // namespace loftwing::game

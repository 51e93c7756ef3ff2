/*
 * Assembles a playable test scene in code: managers, a meadow with a ring of items, a path drawer,
 * a canvas with controls, and the aim. A single MechanicsStage ties it together: the build
 * functions store references to what they create in its fields, and the stage does the work once
 * the scene runs. The order of the calls matters, because the stage must exist before the world
 * and the controls fill it, and the canvas before the aim gets its crosshair. Chances and goals
 * for the levels are generated here from the number of level database files.
 */
#include "app/mechanics_scene.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "app/mechanics_stage.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/text/text_registry.h"
#include "game/framework/ui_animation/adjust_rect_transform_for_safe_area.h"
#include "game/framework/ui_animation/localized_text.h"
#include "game/mechanics/cursor_manager.h"
#include "game/mechanics/item_color_pick_manager.h"
#include "game/mechanics/item_target_manager.h"
#include "game/mechanics/item_target_test.h"
#include "game/mechanics/path_creator.h"
#include "game/mechanics/projectile_aim.h"
#include "game/ui/game_widgets.h"

namespace loftwing::app {
namespace {

using namespace engine;
namespace widgets = game::widgets;
namespace palette = widgets::palette;
using game::ItemColors;

// The items the aim can focus and hit.
constexpr int kItemLayer = 10;
constexpr int kItemCount = 6;
constexpr float kItemRingRadius = 3.2f;
constexpr glm::vec3 kItemRingCentre{0.0f, 0.0f, 7.0f};
// AllColors is left out because it serves as a goal that any item meets, not as a colour an item
// can have.
constexpr std::array<ItemColors, 5> kShownColors = {
    ItemColors::Red, ItemColors::Green, ItemColors::Blue, ItemColors::Orange, ItemColors::Purple};
// The stage fills only the pills it is given, so a level with more than four targets would show
// just the first four. ConfigureLevels makes two per level.
constexpr int kTargetPillCount = 4;

Material Flat(Color color) {
  Material material;
  material.color = color;
  return material;
}

// Creates an object for the manager and turns off dontDestroyOnLoad, so that the manager belongs
// to this scene. Manager must have that member, or the template does not compile.
template <class Manager>
Manager& AddSceneManager(Scene& scene, const char* name) {
  auto& manager = scene.CreateObject(name).AddComponent<Manager>();
  manager.dontDestroyOnLoad = false;
  return manager;
}

// Every level gets chances and targets of its own, so a new level reads differently: the first
// leans to red and wants three red items and five of any colour.
void ConfigureLevels(game::ItemColorPickManager& picker, game::ItemTargetManager& targets,
                     int levelCount) {
  for (const ItemColors color : kShownColors) {
    game::ItemColorModel model;
    model.itemColor = color;
    model.colorMat = Flat(ItemColorOf(color));
    model.colorSprite = ItemColorOf(color);
    picker.itemColors.push_back(model);
  }
  // Both lists need one entry per level before the loop below indexes them by level.
  picker.ResizePossibilities(levelCount);
  targets.ResizeTargets(levelCount);
  // Level 0 adds Purple at 0 and 30 to entry 0; level 5 adds Purple at 10 * (5 % 3) = 20 and 30 to
  // entry 1. The two cycles, of three and four levels, line up again after twelve. With a count of
  // zero the loop does nothing.
  for (int level = 0; level < levelCount; ++level) {
    auto& chances = picker.itemColorPossibilities[static_cast<std::size_t>(level)];
    chances.itemPossibilities.emplace_back(ItemColors::Purple, 10 * (level % 3));
    // The index runs up to 3, so the list must hold at least four entries by now. Only Purple is
    // added here; ResizePossibilities has to supply the others.
    chances.itemPossibilities[static_cast<std::size_t>(level % 4)].itemPossibility += 30;
    auto& goal = targets.levelTargets[static_cast<std::size_t>(level)];
    // The cast relies on the numeric values 0 to 3 of ItemColors, so reordering that enum changes
    // which colour a level asks for. Level 6, for example, takes the colour with value 2.
    goal.itemTargets = {{static_cast<ItemColors>(level % 4), 3}, {ItemColors::AllColors, 5}};
  }
}

// Gold and white sparks that fade out, played when the scene says.
ParticleSystem& Sparkles(GameObject& object, FloatRange lifetime, FloatRange speed,
                         FloatRange size) {
  auto& sparks = object.AddComponent<ParticleSystem>();
  // Nothing is emitted until Play is called; for the hit burst the stage does that in OnThrown.
  sparks.main.playOnAwake = false;
  sparks.main.startLifetime = lifetime;
  sparks.main.startSpeed = speed;
  sparks.main.startSize = size;
  sparks.main.startColor = palette::kCoin;
  sparks.main.startColorAlt = palette::kWhite;
  sparks.colorOverLifetime = {{0.0f, Color(1.0f)}, {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}};
  return sparks;
}

void BuildWorld(Scene& scene, MechanicsStage& stage) {
  GameObject& sun = scene.CreateObject("Sun");
  // No position is set for the sun, so the point passed to LookAt acts as a direction: mostly
  // down, leaning towards +x and +z.
  sun.transform().LookAt(glm::vec3(0.35f, -0.8f, 0.4f));
  auto& light = sun.AddComponent<Light>();
  light.intensity = 0.75f;
  light.shadowStrength = 0.5f;

  GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.setTag(Camera::kMainCameraTag);
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 50.0f;
  camera.farClipPlane = 300.0f;
  cameraObject.transform().SetPosition({0.0f, 15.0f, -5.0f});
  // The view centre is z = 7.5, a little beyond the middle of the ring. From the camera that is
  // 12.5 ahead and 15 down, a tilt of about 50 degrees.
  cameraObject.transform().LookAt(kItemRingCentre + glm::vec3(0.0f, 0.0f, 0.5f));

  GameObject& ground = scene.CreateObject("Ground");
  ground.setLayer(game::PathCreator::kGroundLayer);
  // The box is 1 thick and centred at -0.5, which puts the grass surface at y = 0. Heights in the
  // rest of this function count from there. Along z it reaches from -30 to 50.
  ground.transform().SetPosition({0.0f, -0.5f, 10.0f});
  ground.AddComponent<MeshRenderer>(MakeBox({60.0f, 1.0f, 80.0f}), Flat(HexColor(0x7BC96F)));
  ground.AddComponent<BoxCollider>().setSize({60.0f, 1.0f, 80.0f});
  // Darker stripes every 10 m, as on the courses.
  // Stripes and the pad are ground too, so that a path drawn over them lies on top of them.
  const auto groundPatch = [&](const char* name, MeshPtr mesh, Color color, glm::vec3 at,
                               glm::vec3 size) {
    GameObject& patch = scene.CreateObject(name);
    patch.setLayer(game::PathCreator::kGroundLayer);
    patch.transform().SetPosition(at);
    // The mesh is moved out of the parameter, so the collider takes its dimensions from the
    // separate size argument. Callers must keep the two in step.
    patch.AddComponent<MeshRenderer>(std::move(mesh), Flat(color));
    patch.AddComponent<BoxCollider>().setSize(size);
  };
  // The stripe centres run from z = -10 (i = -2) to z = 50 (i = 4). Each is 5 deep, which leaves
  // an equal band of plain grass between two stripes. Centred at 0.005 with a thickness of 0.01,
  // they lie on the grass and not level with it, so the surfaces do not flicker against each
  // other.
  for (int i = -2; i <= 4; ++i) {
    const glm::vec3 size(60.0f, 0.01f, 5.0f);
    groundPatch("Stripe", MakeBox(size), HexColor(0x68B65C),
                {0.0f, 0.005f, 10.0f + static_cast<float>(i) * 10.0f}, size);
  }
  const float padRadius = kItemRingRadius + 1.2f;
  // The radius comes to 4.4, enough to pass the outer edge of the items at 3.8. The pad's top is
  // at 0.02, above the stripes at 0.01, so it covers a stripe that runs beneath it. Its collider
  // is a square box with sides of 8.8, slightly larger than the disc at the corners.
  groundPatch("Pad", MakeCylinder(padRadius, 0.02f, 40), HexColor(0xCFE8A9),
              kItemRingCentre + glm::vec3(0.0f, 0.01f, 0.0f),
              {padRadius * 2.0f, 0.02f, padRadius * 2.0f});

  for (int i = 0; i < kItemCount; ++i) {
    // The first factors are floats, so the division is not an integer one. Item 0 stands at angle
    // 0, at x = 3.2 and z = 7; item 1 at 60 degrees, at x = 1.6 and about z = 9.77. The height of
    // 0.6 equals the sphere's radius, so the items rest on the ground.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kItemCount;
    GameObject& item = scene.CreateObject("Item" + std::to_string(i));
    item.setLayer(kItemLayer);
    item.transform().SetPosition(kItemRingCentre + glm::vec3(std::cos(angle) * kItemRingRadius,
                                                             0.6f,
                                                             std::sin(angle) * kItemRingRadius));
    // White is only the starting look; the stage gives the item a drawn colour and material in its
    // first Update.
    Material look = Flat(palette::kWhite);
    look.flatShading = false;
    item.AddComponent<MeshRenderer>(MakeSphere(0.6f, 2), look);
    item.AddComponent<SphereCollider>().setRadius(0.6f);
    // Red is a placeholder until PaintItem sets the colour. The stage recognises a hit by
    // comparing the struck object with the one stored here, so an item missing from this list
    // counts as grass.
    stage.items.push_back({&item, ItemColors::Red});
  }

  ParticleSystem& burst =
      Sparkles(scene.CreateObject("HitBurst"), {0.4f, 0.8f}, {2.0f, 5.0f}, {0.25f, 0.5f});
  burst.main.duration = 0.2f;
  burst.main.gravityModifier = 0.6f;
  // With the steady rate at zero the sparks come only from the burst entry below: 24 at the moment
  // of the hit.
  burst.emission.rateOverTime = 0.0f;
  burst.emission.bursts = {{0.0f, 24}};
  burst.shape.angle = 60.0f;
  stage.hitBurst = &burst;
}

game::PathCreator& BuildPath(Scene& scene) {
  GameObject& object = scene.CreateObject("PathCreator");
  // The line is not passed to the PathCreator. The two share one object, and the line is already
  // on it when the PathCreator is added.
  auto& line = object.AddComponent<LineRenderer>();
  line.useWorldSpace = true;
  line.startWidth = line.endWidth = 0.35f;
  line.startColor = line.endColor = palette::kSecondary;
  auto& path = object.AddComponent<game::PathCreator>();
  // The trail is a child of the path's object but is moved on its own, through the trailEffect
  // reference set below.
  ParticleSystem& trail = Sparkles(scene.CreateObject("PathTrail", &object.transform()),
                                   {0.4f, 0.7f}, {0.3f, 1.0f}, {0.2f, 0.35f});
  // Out of sight under the grass until the path's first point.
  trail.transform().SetPosition({0.0f, -5.0f, 0.0f});
  // Unlike the hit burst, the trail emits steadily, so it loops instead of ending after one run.
  trail.main.loop = true;
  trail.emission.rateOverTime = 30.0f;
  trail.shape.shape = ParticleSystem::EmitterShape::Sphere;
  path.trailEffect = &trail;
  path.container = &object;
  return path;
}

Text& Localized(RectTransform& parent, const char* name, const std::string& key, glm::vec2 at,
                glm::vec2 size, std::string_view font, float fontSize, Color color,
                bool shadow = false) {
  // The label starts empty, since its words come from the LocalizedText added below. To change the
  // wording, change the entry for the key and not this code.
  Text& text = widgets::Label(parent, name, "", at, size, font, fontSize, color,
                              TextAnchor::MiddleCenter, shadow);
  text.gameObject().AddComponent<game::LocalizedText>().key = key;
  return text;
}

void BuildTargets(RectTransform& safe, MechanicsStage& stage) {
  RectTransform& card =
      *widgets::Decor(safe, "Targets", {0.0f, 640.0f}, {960.0f, 190.0f}, palette::kWhite, 40.0f)
           .rectTransform();
  Localized(card, "Caption", "mechanics.targets", {0.0f, 58.0f}, {900.0f, 50.0f}, fonts::kTitle,
            40.0f, palette::kTextDark);
  for (int i = 0; i < kTargetPillCount; ++i) {
    // Centres the row on the card: for four pills x is -330, -110, 110 and 330. With pills 200
    // wide, a step of 220 leaves gaps of 20.
    const float x = (static_cast<float>(i) - (kTargetPillCount - 1) * 0.5f) * 220.0f;
    RectTransform& pill = *widgets::Decor(card, "Pill" + std::to_string(i), {x, -30.0f},
                                          {200.0f, 84.0f}, HexColor(0xEEF3F7), 42.0f)
                               .rectTransform();
    Image& dot =
        widgets::Decor(pill, "dot", {-52.0f, 0.0f}, {56.0f, 56.0f}, palette::kWhite, 28.0f);
    Text& count = widgets::Label(pill, "count", "", {30.0f, 0.0f}, {110.0f, 70.0f}, fonts::kTitle,
                                 48.0f, palette::kTextDark, TextAnchor::MiddleCenter);
    // A pill stays hidden until the stage has a target for it. The stage switches the pill's root
    // object, which takes the dot and the count with it.
    pill.gameObject().SetActive(false);
    stage.targetPills.push_back({&pill.gameObject(), &dot, &count});
  }
  Image& banner =
      widgets::Decor(safe, "Cleared", {0.0f, 470.0f}, {620.0f, 110.0f}, palette::kSuccess, 55.0f);
  Localized(*banner.rectTransform(), "text", "mechanics.cleared", {0.0f, 0.0f}, {600.0f, 100.0f},
            fonts::kTitle, 56.0f, palette::kWhite, true);
  // Only OnTargetsCleared shows the banner. Its text is a child, so one switch handles both.
  banner.gameObject().SetActive(false);
  stage.clearedBanner = &banner.gameObject();
}

void BuildControls(RectTransform& safe, MechanicsStage& stage, game::PathCreator& path) {
  Image& bar =
      widgets::Decor(safe, "Bar", {0.0f, -780.0f}, {1000.0f, 190.0f}, Color(1, 1, 1, 0.92f), 40.0f);
  RectTransform& barRect = *bar.rectTransform();
  // The marker is 15 larger than a tab on each side, so it shows as a frame around the selected
  // one. It starts in the middle, at the DRAW tab's place, until the stage's Start calls SetMode
  // and moves it to the current mode's tab.
  Image& marker = widgets::Decor(barRect, "TabMarker", {0.0f, 0.0f}, {300.0f, 160.0f},
                                 HexColor(0xFFE2CC), 34.0f);
  stage.tabMarker = &marker.gameObject();
  const auto tab = [&](const char* name, const char* label, float x, widgets::ButtonLook look) {
    Button& button =
        widgets::GameButton(barRect, name, label, {x, 0.0f}, {270.0f, 130.0f}, look, 52.0f);
    // The stage checks this list to decide whether a press belongs to a button. A button created
    // without this helper would let its press through to the aim or the path.
    stage.buttons.push_back({name, &button});
    return &button;
  };
  Button* aim = tab("buttonAim", "AIM", -330.0f, {palette::kPrimary, palette::kPrimaryEdge});
  Button* draw = tab("buttonDraw", "DRAW", 0.0f, {palette::kSecondary, palette::kSecondaryEdge});
  Button* clear = tab("buttonClear", "CLEAR", 330.0f, {palette::kDanger, palette::kDangerEdge});
  // The order must match the values of MechanicsStage::Mode, because SetMode uses the mode as an
  // index. CLEAR is an action and not a mode, so it has no place here.
  stage.tabs = {&aim->gameObject(), &draw->gameObject()};
  // The listeners copy these references and check them at each click, so a click does nothing once
  // the stage or the path is gone.
  Ref<MechanicsStage> stageRef(&stage);
  Ref<game::PathCreator> pathRef(&path);
  aim->onClick.AddListener([stageRef] {
    if (MechanicsStage* s = stageRef.get())
      s->SetMode(MechanicsStage::Mode::Aim);
  });
  draw->onClick.AddListener([stageRef] {
    if (MechanicsStage* s = stageRef.get())
      s->SetMode(MechanicsStage::Mode::Draw);
  });
  // Clearing goes straight to the path and leaves the mode alone, so it also works while aiming.
  clear->onClick.AddListener([pathRef] {
    if (game::PathCreator* p = pathRef.get())
      p->Clear();
  });
  Image& statusPill = widgets::Decor(safe, "Status", {0.0f, -610.0f}, {820.0f, 90.0f},
                                     Color(0, 0, 0, 0.35f), 45.0f);
  stage.status =
      &widgets::Label(*statusPill.rectTransform(), "text", "", {0.0f, 0.0f}, {800.0f, 80.0f},
                      fonts::kBody, 40.0f, palette::kWhite, TextAnchor::MiddleCenter);
}

// The aim's crosshair (moved by the aim, centred at start) and the cursor that follows the finger.
void BuildCursors(RectTransform& root, game::ProjectileAim& aim) {
  // Both cursors hang on the canvas root and not on the safe area, so the insets of the safe area
  // do not shift them.
  Image& crosshair =
      widgets::Decor(root, "AimCursor", {0.0f, 0.0f}, {110.0f, 110.0f}, palette::kWhite, 55.0f);
  widgets::Decor(*crosshair.rectTransform(), "hole", {0.0f, 0.0f}, {74.0f, 74.0f},
                 Color(1, 1, 1, 0.0f), 37.0f);
  widgets::Decor(*crosshair.rectTransform(), "dot", {0.0f, 0.0f}, {22.0f, 22.0f},
                 palette::kTextDark, 11.0f);
  // The press flags the aim and the cursor set are there for animations of a later look.
  crosshair.gameObject().AddComponent<Animator>();
  // SetMode reaches the crosshair through this field to hide it in Draw mode.
  aim.aimCursor = &crosshair;
  aim.focusColor = palette::kPrimary;

  Image& follower = widgets::Decor(root, "PointerCursor", {0.0f, 0.0f}, {64.0f, 64.0f},
                                   Color(1.0f, 1.0f, 1.0f, 0.5f), 32.0f);
  follower.gameObject().AddComponent<Animator>();
  follower.gameObject().AddComponent<game::CursorManager>();
}

void BuildMechanics(Scene& scene) {
  Runtime& runtime = scene.runtime();
  // The registry first, for the controllers to register with; then the stage, which hands each
  // press to the aim or the path before they read it.
  if (!game::TextRegistry::Exists())
    AddSceneManager<game::TextRegistry>(scene, "TextRegistry");
  auto& stage = scene.CreateObject("MechanicsStage").AddComponent<MechanicsStage>();
  auto& levels = AddSceneManager<game::LevelManager>(scene, "LevelManager");
  // The level manager needs its controller to start a level: MechanicsLevelController::SetupGame
  // marks the game as running and sends LEVEL_STARTED, which the stage listens for.
  levels.gameController =
      &scene.CreateObject("LevelController").AddComponent<MechanicsLevelController>();
  AddSceneManager<game::GameManager>(scene, "GameManager");
  auto& picker = AddSceneManager<game::ItemColorPickManager>(scene, "ItemColorPickManager");
  auto& targets = AddSceneManager<game::ItemTargetManager>(scene, "ItemTargetManager");
  // Both managers must exist by now. The number of level files sets how many entries each gets.
  ConfigureLevels(picker, targets, game::LevelManager::CountLevelDatabaseFiles());
  auto& tester = scene.CreateObject("ItemTargetTest").AddComponent<game::ItemTargetTest>();
  tester.targetManager = &targets;

  BuildWorld(scene, stage);
  game::PathCreator& path = BuildPath(scene);
  stage.path = &path;

  widgets::ConnectPainter(runtime);
  Canvas& canvas = Canvas::Create(runtime, "MechanicsCanvas");
  canvas.gameObject().AddComponent<CanvasScaler>();
  RectTransform& root = *canvas.rectTransform();
  RectTransform& safe = widgets::Box(root, "SafeArea", {0.0f, 0.0f}, {0.0f, 0.0f});
  // The zero size given above does not matter, because the box is stretched over its parent here,
  // before the safe area component is added.
  safe.Stretch();
  safe.gameObject().AddComponent<game::AdjustRectTransformForSafeArea>();
  Localized(safe, "Title", "mechanics.title", {0.0f, 850.0f}, {1000.0f, 110.0f}, fonts::kTitle,
            84.0f, palette::kWhite, true);
  Localized(safe, "Level", "mechanics.level", {0.0f, 775.0f}, {1000.0f, 50.0f}, fonts::kBody, 40.0f,
            palette::kWhite, true);
  BuildTargets(safe, stage);
  BuildControls(safe, stage, path);

  auto& aim = scene.CreateObject("ProjectileAim").AddComponent<game::ProjectileAim>();
  aim.targetLayerMask = LayerBit(kItemLayer);
  // The wider mask takes in the ground, stripes and pad as well as the items. The stage reports a
  // hit on something that is not an item as thrown at the grass, and a throw without a hit point
  // as a miss.
  aim.possibleTargetLayerMask = LayerBit(kItemLayer) | LayerBit(game::PathCreator::kGroundLayer);
  aim.projectileSource = &aim.gameObject();
  BuildCursors(root, aim);
  // The stage was created long before the aim, so this reference is empty until now. The stage
  // first reads it in Start.
  stage.aim = &aim;
}

}  // namespace

void RegisterMechanicsScene(engine::Runtime& runtime) {
  runtime.scenes().Register(kMechanicsSceneName, BuildMechanics);
}

}  // namespace loftwing::app

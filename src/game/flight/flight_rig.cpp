/*
 * Builds the objects of a level's flight in code, under one "Flight" object, and registers that as
 * a template. BuildRig first reduces the course data to a Layout, from which the flight area,
 * sling and cameras take their positions, so that they agree with each other. The area, which
 * carries the spawn position and design, is filled in before SpawnGlider is called without
 * arguments. Views and joystick are made before the player and steering components that point to
 * them. Without a glider the rest is still built, and the links to it are left unset.
 */
#include "game/flight/flight_rig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_query.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flight/camera/camera_controller.h"
#include "game/flight/camera/launch_view_fit.h"
#include "game/flight/camera/virtual_camera_controller.h"
#include "game/flight/flight_area.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/glider_builder.h"
#include "game/flight/glider_spawner.h"
#include "game/flight/input/glider_joystick.h"
#include "game/flight/input/glider_joystick_controller.h"
#include "game/flight/input/input_manager.h"
#include "game/flight/input/player_controller.h"
#include "game/flight/input/sling_bands.h"
#include "game/flight/input/sling_shot_controller.h"
#include "game/framework/log/logger.h"
#include "game/world/course/course_desc.h"

namespace loftwing::game {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// Height of the glider's centre above the pad: its lowest part clears the grass.
constexpr float kGliderRestHeight = 0.75f;
// The glider waits nose up, so it leaves climbing.
constexpr float kLaunchPitch = 12.0f;
// Where things stand from the back edge of the launch field, metres along the course.
constexpr float kSlingFromBack = 0.8f;
constexpr float kGliderFromBack = 6.0f;
// How far forward of where it waits the glider may be pushed.
constexpr float kDragAhead = 1.0f;
constexpr float kDragHalfWidth = 2.0f;
constexpr float kSlingHalfWidth = 1.3f;
constexpr float kSlingPostHeight = 1.3f;
// Beyond the course's edges and ends by this much, a glider has left it.
constexpr float kCourseMargin = 25.0f;
// A fixed world height, whereas kBelowGround is measured down from the course's lowest point.
constexpr float kCeiling = 400.0f;
constexpr float kBelowGround = 8.0f;

engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
  engine::Color color = engine::HexColor(rgb);
  color.a = alpha;
  return color;
}

GameObject& MeshObject(Scene& scene, const char* name, Transform& parent, engine::MeshPtr mesh,
                       engine::Color color, const glm::vec3& position) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.transform().SetLocalPosition(position);
  engine::Material material;
  material.color = color;
  object.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
  return object;
}

// Positions derived once from the course and shared by the build steps below.
struct Layout {
  CourseDesc course;
  // World z of the launch field's back edge.
  float back = 0.0f;
  float gliderZ = 0.0f;
  // Terrain height under the waiting glider. The sling stands at another z and looks up its own
  // height.
  float ground = 0.0f;
};

// Does not fail: data that cannot be parsed gives a default course, so a rig is built in either
// case.
Layout LayoutFor(const nlohmann::json& data) {
  engine::Result<CourseDesc> parsed = ParseCourse(data, "course");
  Layout layout;
  // The level screen has already said why a broken course falls back.
  layout.course = parsed ? parsed.value() : CourseDesc{};
  layout.back = layout.course.launchCenterZ - layout.course.launchLength * 0.5f;
  // Capped at the field's front edge. A field 14 long centred on 0 has its back at -7 and the
  // glider at -1; one only 4 long has its back at -2, and the glider waits at 2 instead of 4.
  layout.gliderZ = std::min(layout.back + kGliderFromBack,
                            layout.course.launchCenterZ + layout.course.launchLength * 0.5f);
  layout.ground = layout.course.HeightAt(layout.gliderZ);
  return layout;
}

FlightArea& AddFlightArea(GameObject& flight, const Layout& layout) {
  const CourseDesc& course = layout.course;
  auto& area = flight.AddComponent<FlightArea>();
  area.gliderSpawnPosition = {0.0f, layout.ground + kGliderRestHeight, layout.gliderZ};
  area.launchPitch = kLaunchPitch;
  area.gliderDesign = course.glider.empty() ? kDefaultGliderDesign : course.glider;
  // Keeps the drag half a metre inside the field's sides: a width of 4 gives 1.5 each way, and
  // from 5 upwards kDragHalfWidth limits it to 2. A width below 1 would make the two limits cross.
  const float halfWidth = std::min(kDragHalfWidth, course.launchWidth * 0.5f - 0.5f);
  area.dragMinX = -halfWidth;
  area.dragMaxX = halfWidth;
  // The full pull is at the field's back edge, where the pad ends on screen.
  area.dragMinZ = layout.back;
  area.dragMaxZ = layout.gliderZ + kDragAhead;
  // Starting from 0 keeps the floor at -8 or lower even when the terrain lies wholly above 0; a
  // dip to -12 moves it to -20.
  float lowest = 0.0f;
  for (const auto& [z, height] : course.terrain)
    lowest = std::min(lowest, height);
  area.boundsMin = {-course.width * 0.5f - kCourseMargin, lowest - kBelowGround,
                    layout.back - kCourseMargin};
  // The course's length is used directly as the z of its far end, so it counts from z = 0 and not
  // from the launch field's back edge.
  area.boundsMax = {course.width * 0.5f + kCourseMargin, kCeiling, course.length + kCourseMargin};
  return area;
}

// Index 0 is the post at negative x, index 1 the one at positive x, for tips and bands alike. The
// controller's glider is left unset here and filled in by BuildRig once both exist.
GameObject& BuildSling(Scene& scene, Transform& parent, const Layout& layout) {
  GameObject& sling = scene.CreateObject("Sling", &parent);
  const float z = layout.back + kSlingFromBack;
  const float ground = layout.course.HeightAt(z);
  auto& bands = sling.AddComponent<SlingBands>();
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -kSlingHalfWidth : kSlingHalfWidth;
    GameObject& post = MeshObject(scene, "Post", sling.transform(),
                                  engine::MakeCylinder(0.07f, kSlingPostHeight, 8), Hex(0x8A5A3C),
                                  {x, ground + kSlingPostHeight * 0.5f, z});
    // Cap and tip are children of the post, whose origin is taken as its middle, so half the post
    // height leads to its top.
    MeshObject(scene, "Cap", post.transform(), engine::MakeSphere(0.11f, 1), Hex(0xF4F6F8),
               {0.0f, kSlingPostHeight * 0.5f, 0.0f});
    GameObject& tip = scene.CreateObject("Tip", &post.transform());
    tip.transform().SetLocalPosition({0.0f, kSlingPostHeight * 0.5f - 0.08f, 0.0f});
    bands.postTips[static_cast<std::size_t>(side)] = &tip;
    // A box of side 1, so that a scale set on it equals its size.
    GameObject& band = MeshObject(scene, "Band", sling.transform(), engine::MakeBox({1, 1, 1}),
                                  Hex(0xE84A5F), tip.transform().position());
    bands.bands[static_cast<std::size_t>(side)] = &band;
  }
  GameObject& pullPoint = scene.CreateObject("PullPoint", &sling.transform());
  // Level with the glider, not the posts: it uses the ground under the glider and ends 0.65 above
  // it, but at the sling's z.
  pullPoint.transform().SetPosition({0.0f, layout.ground + kGliderRestHeight - 0.1f, z});
  bands.pullPoint = &pullPoint;
  auto& controller = sling.AddComponent<SlingShotController>();
  controller.pullPoint = &pullPoint;
  return sling;
}

engine::VirtualCamera& AddView(Scene& scene, Transform& parent, const char* name, float fov) {
  GameObject& object = scene.CreateObject(name, &parent);
  auto& view = object.AddComponent<engine::VirtualCamera>();
  view.lens.fieldOfView = fov;
  // The same far plane as the main camera's, so the draw distance does not depend on the view.
  view.lens.farClipPlane = 600.0f;
  return view;
}

// Plain pointers for wiring up the player and the glider; the objects belong to the scene.
struct Views {
  engine::VirtualCamera* start;
  engine::VirtualCamera* launch;
  engine::VirtualCamera* crash;
};

Views BuildCameras(Scene& scene, Transform& parent, const Layout& layout) {
  const glm::vec3 eye(0.0f, layout.ground + 4.2f, layout.back - 4.5f);
  const glm::vec3 aim(0.0f, layout.ground + 0.2f, layout.gliderZ + 5.0f);

  GameObject& cameraObject = scene.CreateObject("Main Camera", &parent);
  cameraObject.setTag(engine::Camera::kMainCameraTag);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 52.0f;
  camera.farClipPlane = 600.0f;
  cameraObject.transform().SetPosition(eye);
  cameraObject.transform().LookAt(aim);
  auto& brain = cameraObject.AddComponent<engine::CameraBrain>();
  brain.defaultBlend = {engine::CameraBlend::Style::EaseInOut, 1.1f};
  cameraObject.AddComponent<CameraController>();

  Views views{};
  // Repeats the main camera's position, aim and field of view, so the picture does not jump when
  // the driver takes over from the placed view.
  views.start = &AddView(scene, parent, "VcamStart", camera.fieldOfView);
  views.start->transform().SetPosition(eye);
  views.start->transform().LookAt(aim);

  views.launch = &AddView(scene, parent, "VcamLaunch", 55.0f);
  // The starting position set below repeats the 2.2 and -6.5 by hand; change them together, or the
  // view will not wait where it later follows.
  views.launch->followOffset = {0.0f, 2.2f, -6.5f};
  views.launch->followDamping = {0.35f, 0.45f, 0.25f};
  views.launch->lookAtOffset = {0.0f, 0.3f, 6.0f};
  views.launch->lookAtDamping = 0.15f;
  // Before launch the chase view waits behind the glider on its pad.
  views.launch->transform().SetPosition(
      {0.0f, layout.ground + kGliderRestHeight + 2.2f, layout.gliderZ - 6.5f});

  // Gets no follow or look-at target in this rig, unlike the launch view, which BuildRig aims at
  // the glider's body.
  views.crash = &AddView(scene, parent, "VcamCrash", 50.0f);
  views.crash->followOffset = {4.5f, 3.8f, -7.0f};
  views.crash->followDamping = {1.2f, 1.2f, 1.2f};
  views.crash->lookAtDamping = 0.4f;

  auto& fov = cameraObject.AddComponent<VirtualCameraController>();
  fov.brain = &brain;
  fov.virtualCamera = views.launch;
  // Repeats the launch view's own 55 degrees. The component's built-in default is 40, which would
  // not match that lens.
  fov.cameraDefaultFov = 55.0f;
  fov.cameraActionFov = 70.0f;

  // Records the fields of view of the camera and the start view in its Start, so both have to be
  // set by then, as they are above.
  auto& fit = cameraObject.AddComponent<LaunchViewFit>();
  fit.camera = &camera;
  fit.brain = &brain;
  fit.startView = views.start;
  return views;
}

engine::RectTransform& UiObject(engine::Runtime& runtime, const char* name, Transform& parent) {
  return engine::RectTransform::Create(runtime, name, &parent);
}

engine::Canvas& BuildCanvas(engine::Runtime& runtime, const char* name, Transform& parent,
                            int sortingOrder) {
  engine::RectTransform& root = UiObject(runtime, name, parent);
  auto& canvas = root.gameObject().AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  root.gameObject().AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
  return canvas;
}

void BuildTouchLayer(engine::Runtime& runtime, Transform& parent) {
  // Sorted at -10, beneath the joystick's canvas at 5, so the joystick's area comes first where
  // the two overlap.
  engine::Canvas& canvas = BuildCanvas(runtime, "TouchLayer", parent, -10);
  auto& input = canvas.gameObject().AddComponent<InputManager>();
  input.dontDestroyOnLoad = false;
  engine::RectTransform& area = UiObject(runtime, "TouchArea", canvas.transform());
  area.Stretch();
  // Invisible: it only catches the touches nothing above it takes.
  area.gameObject().AddComponent<engine::Image>().color = Hex(0xFFFFFF, 0.0f);
}

// The object that takes touches is a transparent strip along the bottom of the screen, and it
// carries the GliderJoystick. The visible ring and knob have raycastTarget off, so that a touch on
// them still lands on the strip.
GliderJoystick& BuildJoystick(engine::Runtime& runtime, Transform& parent) {
  engine::Canvas& canvas = BuildCanvas(runtime, "JoystickCanvas", parent, 5);
  engine::RectTransform& area = UiObject(runtime, "Joystick", canvas.transform());
  area.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  area.SetPivot({0.5f, 0.0f});
  // The anchors span the full width, so a delta of 0 in x means as wide as the canvas; they meet
  // in y, so 820 is the height itself.
  area.SetSizeDelta({0.0f, 820.0f});
  area.SetAnchoredPosition({0.0f, 0.0f});
  area.gameObject().AddComponent<engine::Image>().color = Hex(0xFFFFFF, 0.0f);

  engine::RectTransform& base = UiObject(runtime, "Base", area);
  base.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  base.SetSizeDelta({300.0f, 300.0f});
  base.SetAnchoredPosition({0.0f, 290.0f});
  auto& ring = base.gameObject().AddComponent<engine::Image>();
  ring.color = Hex(0x23303D, 0.28f);
  // Half the side length turns the square into a circle; the rim and the knob follow the same
  // rule, so resize and radius go together.
  ring.cornerRadius = 150.0f;
  ring.raycastTarget = false;
  engine::RectTransform& inner = UiObject(runtime, "Rim", base);
  inner.SetSizeDelta({250.0f, 250.0f});
  auto& rim = inner.gameObject().AddComponent<engine::Image>();
  rim.color = Hex(0xFFFFFF, 0.22f);
  rim.cornerRadius = 125.0f;
  rim.raycastTarget = false;

  engine::RectTransform& handle = UiObject(runtime, "Handle", base);
  handle.SetSizeDelta({130.0f, 130.0f});
  auto& knobEdge = handle.gameObject().AddComponent<engine::Image>();
  knobEdge.color = Hex(0xE5732A);
  knobEdge.cornerRadius = 65.0f;
  knobEdge.raycastTarget = false;
  engine::RectTransform& face = UiObject(runtime, "Face", handle);
  face.SetSizeDelta({130.0f, 122.0f});
  // With both centred, a face 8 shorter and raised by 4 meets the knob's top edge and leaves 8
  // units of the darker colour showing below, like a rim.
  face.SetAnchoredPosition({0.0f, 4.0f});
  auto& knob = face.gameObject().AddComponent<engine::Image>();
  knob.color = Hex(0xFF8A3D);
  knob.cornerRadius = 61.0f;
  knob.raycastTarget = false;

  auto& joystick = area.gameObject().AddComponent<GliderJoystick>();
  joystick.kind = engine::Joystick::Kind::Fixed;
  joystick.SetBase(&base);
  joystick.SetHandle(&handle);
  return joystick;
}

GameObject& BuildSun(Scene& scene, Transform& parent) {
  GameObject& sun = scene.CreateObject("Sun", &parent);
  // Seen from the origin, the point to look at doubles as the light's direction: mostly down, with
  // some x and z.
  sun.transform().LookAt(glm::vec3(0.35f, -0.8f, 0.45f));
  auto& light = sun.AddComponent<engine::Light>();
  light.intensity = 0.72f;
  light.shadowStrength = 0.55f;
  return sun;
}

GameObject& BuildRig(const engine::TemplateContext& context) {
  Scene& scene = context.scene;
  const Layout layout = LayoutFor(context.data);
  GameObject& flight = scene.CreateObject("Flight", context.parent);
  const FlightArea& area = AddFlightArea(flight, layout);
  auto& spawner = flight.AddComponent<GliderSpawner>();
  // May be null, which is why the links to the glider further down are guarded.
  GliderController* glider = spawner.SpawnGlider();

  BuildSun(scene, flight.transform());
  GameObject& sling = BuildSling(scene, flight.transform(), layout);
  const Views views = BuildCameras(scene, flight.transform(), layout);
  BuildTouchLayer(context.runtime, flight.transform());
  GliderJoystick& joystick = BuildJoystick(context.runtime, flight.transform());

  auto& player = flight.AddComponent<PlayerController>();
  player.vcamStart = views.start;
  player.vcamLaunch = views.launch;
  player.vcamCrash = views.crash;
  // A mask with just the glider layer's bit, so other layers are left out of the selection.
  player.selectObjMask = engine::LayerBit(kGliderLayer);
  // The limits are copied once; changing the FlightArea later does not reach the player.
  player.minX = area.dragMinX;
  player.maxX = area.dragMaxX;
  player.minZ = area.dragMinZ;
  player.maxZ = area.dragMaxZ;

  auto& steering = joystick.gameObject().AddComponent<GliderJoystickController>();
  steering.dynamicJoystick = &joystick;
  if (glider != nullptr) {
    // The glider's own creation step has not run yet: its parts are found on it directly.
    steering.glider = glider->gameObject().GetComponent<GliderFlyingSystem>();
    // Used without a null test because BuildSling adds this controller to every sling it returns.
    sling.GetComponent<SlingShotController>()->glider = &glider->gameObject();
    // The chase view waits on the glider from the start, so the first blend lands behind it.
    GliderPart* body = glider->GetBodyPart();
    // A glider without a body part gives the view no target.
    views.launch->SetFollow(body != nullptr ? &body->transform() : nullptr);
    views.launch->SetLookAt(body != nullptr ? &body->transform() : nullptr);
  }
  return flight;
}

}  // namespace

// Registers the glider's template along with the rig's, so that one call covers both.
void RegisterFlightTemplates(engine::Templates& templates) {
  RegisterGliderTemplate(templates);
  templates.Register(kFlightRigTemplate, BuildRig);
}

}  // namespace loftwing::game

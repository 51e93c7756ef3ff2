#include "app/game_scene.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/flight_rig.h"
#include "game/flight/hud/flight_hud.h"
#include "game/flight/landing/flight_landing.h"
#include "game/flight/landing/game_flow_popup.h"
#include "game/flight/landing/game_stats_manager.h"
#include "game/flow/cut_scene_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen_template.h"
#include "game/flow/system_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/ui/game_widgets.h"

namespace loftwing::app {
namespace {

using engine::GameObject;
using engine::Scene;
namespace palette = game::widgets::palette;

// Sorting orders: the level's own canvases (touch layer, HUD, summary) sit below these.
constexpr int kPopupCanvasOrder = 20;
constexpr int kLoadingCanvasOrder = 30;
constexpr int kStartingHearts = 5;

game::PowerupModel Powerup(std::string title, game::PowerupType type, game::ContainerColors color) {
  game::PowerupModel model;
  model.title = std::move(title);
  model.type = type;
  model.unlocked = true;
  model.containerColor.containerColor = color;
  return model;
}

template <class Manager>
Manager& AddManager(Scene& scene, const char* name) {
  return scene.CreateObject(name).AddComponent<Manager>();
}

engine::Canvas& ScreenCanvas(engine::Runtime& runtime, const char* name, int order) {
  engine::Canvas& canvas = engine::Canvas::Create(runtime, name);
  canvas.sortingOrder = order;
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  return canvas;
}

// The sky-blue loading screen with the level number, shown while a level is being built; it takes
// every touch while it shows.
void BuildLoadingOverlay(Scene& scene) {
  engine::Canvas& canvas = ScreenCanvas(scene.runtime(), "Loading", kLoadingCanvasOrder);
  engine::RectTransform& backdrop =
      engine::RectTransform::Create(scene.runtime(), "Backdrop", &canvas.transform());
  backdrop.Stretch();
  auto& sky = backdrop.gameObject().AddComponent<game::widgets::VerticalGradient>();
  sky.top = palette::kSkyTop;
  sky.bottom = palette::kSkyBottom;
  game::widgets::Label(canvas.transform(), "Plane", game::widgets::icons::kPlane, {0.0f, 260.0f},
                       {300.0f, 300.0f}, engine::fonts::kIcons, 200.0f, palette::kWhite,
                       engine::TextAnchor::MiddleCenter, true);
  engine::Text& caption = game::widgets::Label(
      canvas.transform(), "Caption", "", {0.0f, -20.0f}, {1000.0f, 320.0f}, engine::fonts::kTitle,
      110.0f, palette::kWhite, engine::TextAnchor::MiddleCenter, true);
  auto& cutScene = AddManager<game::CutSceneController>(scene, "CutScene");
  cutScene.cutSceneCanvas = &canvas.gameObject();
  cutScene.textLoading = &caption;
  canvas.gameObject().SetActive(false);
}

void BuildGameScene(Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  auto& gameManager = AddManager<game::GameManager>(scene, "GameManager");
  gameManager.startingHeart = kStartingHearts;
  // No home menu yet: the game goes straight into the current level and on from level to level.
  AddManager<game::SystemManager>(scene, "SystemManager");
  AddManager<game::GameStatsManager>(scene, "GameStatsManager");
  AddManager<game::PowerupManager>(scene, "PowerupManager").models = {
      Powerup("Launch", game::PowerupType::SlingShot, game::ContainerColors::Orange),
      Powerup("Glider", game::PowerupType::Glider, game::ContainerColors::Blue),
      Powerup("Income", game::PowerupType::Income, game::ContainerColors::Green),
      Powerup("Height", game::PowerupType::Height, game::ContainerColors::Blue)};
  AddManager<game::GliderEvolveManager>(scene, "GliderEvolveManager");
  AddManager<game::FlightBalanceManager>(scene, "FlightBalanceManager");
  AddManager<game::UIAnimationManager>(scene, "UIAnimationManager");

  engine::Canvas& popupCanvas = ScreenCanvas(runtime, "Popups", kPopupCanvasOrder);
  game::GameFlowPopup& gameFlow = game::BuildGameFlowPopup(popupCanvas.transform());
  AddManager<game::PopupManager>(scene, "PopupManager").popupInfos = {
      {std::string(game::Name(game::PopupId::game_flow)), &gameFlow}};
  BuildLoadingOverlay(scene);

  auto& controller = AddManager<game::GameController>(scene, "GameController");
  controller.levelContainer = &scene.CreateObject("LevelContainer");
  gameManager.gameController = &controller;
  AddManager<game::LevelManager>(scene, "LevelManager").gameController = &controller;
}

}  // namespace

void RegisterGameScene(engine::Runtime& runtime) {
  engine::Templates& templates = runtime.templates();
  game::RegisterLevelScreenTemplate(templates);
  game::RegisterFlightTemplates(templates);
  game::RegisterFlightHudTemplate(templates);
  game::RegisterFlightLandingTemplate(templates);
  runtime.scenes().Register(kGameSceneName, BuildGameScene);
}

}  // namespace loftwing::app

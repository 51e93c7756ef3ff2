/*
 * Assembles the whole playable game in one scene: the economy and managers, then the bars,
 * rewards, home screen, popups and loading screen, and near the end the controller and level
 * manager that run the levels. Each builder hands back what a later step must wire, and the order
 * of calls follows from that: the top bar's coin counter goes to the rewards, the home screen and
 * the popups, and the quit popup's caption goes to the controller. Registration adds the templates
 * and two scenes from the same builder, the second with the screens tour switched on.
 */
#include "app/game_scene.h"

#include <string>
#include <utility>
#include <vector>

#include "app/economy_setup.h"
#include "app/home_screen.h"
#include "app/meta_pages.h"
#include "app/screens_tour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/flight_rig.h"
#include "game/flight/hud/flight_hud.h"
#include "game/flight/landing/flight_landing.h"
#include "game/flight/landing/game_flow_popup.h"
#include "game/flow/cut_scene_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_stats_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen_template.h"
#include "game/flow/system_manager.h"
#include "game/flow/tutorials/tutorial_manager.h"
#include "game/flow/tutorials/tutorial_popup.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "game/pickups/pickup_templates.h"
#include "game/progression/challenges/challenge_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/feature_progress/feature_progress_manager.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/hearts/heart_popup.h"
#include "game/progression/powerup_manager.h"
#include "game/progression/powerup_ui/powerup_debug.h"
#include "game/progression/powerup_ui/powerup_ui_controller.h"
#include "game/progression/rewards/reward_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/game_widgets.h"
#include "game/ui/level_end/end_game_canvas.h"
#include "game/ui/level_end/feedback_popup.h"
#include "game/ui/level_end/level_completed_popup.h"
#include "game/ui/level_end/level_failed_popup.h"
#include "game/ui/level_end/level_failed_reward_popup.h"
#include "game/ui/level_end/level_quit_popup.h"
#include "game/ui/menu/menu_system.h"
#include "game/ui/screens/level_end_screens.h"
#include "game/ui/screens/powerup_bar.h"
#include "game/ui/screens/top_bar.h"
#include "game/ui/screens/tutorial_screen.h"
#include "game/ui/settings/settings_panel.h"
#include "game/ui/settings/settings_popup.h"
#include "game/ui/settings/statistics_popup.h"
#include "game/ui/top_bar/coin_container.h"
#include "game/world/effects/game_effects.h"

namespace loftwing::app {
namespace {

using engine::GameObject;
using engine::Scene;
namespace palette = game::widgets::palette;

// Sorting orders over the bars and popups: reward coins fly over the popups they leave.
constexpr int kFlyingCoinsCanvasOrder = 25;
// The highest of the canvases made here, so it covers the others: bars 15, popups 20, flying coins
// 25, loading 30.
constexpr int kLoadingCanvasOrder = 30;
// The size given to the coin pool in AddRewards.
constexpr int kRewardCoinCopies = 20;

// Font Awesome glyphs of the powerup cards.
constexpr const char* kRocket = "\xEF\x84\xB5";
constexpr const char* kMoney = "\xEF\x83\x96";
constexpr const char* kArrowUp = "\xEF\x81\xA2";

// Unlike the flight scene's helper of the same name, this one also sets the colour and icon, which
// sit together in containerColor.
game::PowerupModel Powerup(std::string title, game::PowerupType type, game::ContainerColors color,
                           const char* icon) {
  game::PowerupModel model;
  model.title = std::move(title);
  model.type = type;
  model.unlocked = true;
  model.containerColor.containerColor = color;
  model.containerColor.icon = icon;
  return model;
}

// The sky-blue loading screen with the level number, shown while a level is being built; it takes
// every touch while it shows.
void BuildLoadingOverlay(Scene& scene) {
  engine::Canvas& canvas = ScreenCanvas(scene.runtime(), "Loading", kLoadingCanvasOrder);
  engine::RectTransform& backdrop =
      engine::RectTransform::Create(scene.runtime(), "Backdrop", &canvas.transform());
  // Fills the whole canvas, so that no part of the level under construction shows at the edges.
  backdrop.Stretch();
  auto& sky = backdrop.gameObject().AddComponent<game::widgets::VerticalGradient>();
  sky.top = palette::kSkyTop;
  sky.bottom = palette::kSkyBottom;
  game::widgets::Label(canvas.transform(), "Plane", game::widgets::icons::kPlane, {0.0f, 260.0f},
                       {300.0f, 300.0f}, engine::fonts::kIcons, 200.0f, palette::kWhite,
                       engine::TextAnchor::MiddleCenter, true);
  // Created empty; the cut scene controller is given the label below as its loading text.
  engine::Text& caption = game::widgets::Label(
      canvas.transform(), "Caption", "", {0.0f, -20.0f}, {1000.0f, 320.0f}, engine::fonts::kTitle,
      110.0f, palette::kWhite, engine::TextAnchor::MiddleCenter, true);
  // The controller sits on an object of its own, not on the canvas it is given, so hiding the
  // canvas does not switch the controller off as well.
  auto& cutScene = AddManager<game::CutSceneController>(scene, "CutScene");
  cutScene.cutSceneCanvas = &canvas.gameObject();
  cutScene.textLoading = &caption;
  // Hidden only after its children are built and wired, so the scene starts without the loading
  // screen showing.
  canvas.gameObject().SetActive(false);
}

// The reward manager: its coin pool flies over everything but the loading screen, to the top
// bar's counter.
void AddRewards(Scene& scene, game::CoinContainer& coins) {
  engine::Canvas& flying = ScreenCanvas(scene.runtime(), "FlyingCoins", kFlyingCoinsCanvasOrder);
  auto& rewards = AddManager<game::RewardManager>(scene, "RewardManager");
  rewards.coinContainer = &flying.gameObject();
  // One pool entry: its key, the template to copy and the number of copies.
  rewards.items = {{game::RewardManager::kCoinPool, game::kRewardCoinTemplate, kRewardCoinCopies}};
  game::RewardModel coin;
  coin.rewardType = game::RewardType::Coin;
  coin.hasTarget = true;
  // The reward's target and the menu and shop positions below are all the top bar's counter, so
  // coins head for the same spot whichever of them is used.
  coin.targetTransform = coins.coinPos;
  rewards.rewardModels = {coin};
  rewards.menuCoinPos = coins.coinPos;
  rewards.shopCoinPos = coins.coinPos;
}

// Carries the popup list together with the quit popup's caption, because the two go to different
// owners: the list to the popup manager, the caption to the game controller.
struct ScenePopups {
  std::vector<game::PopupInfo> infos;
  engine::Text* levelQuitCaption = nullptr;
};

// Builds the popups on one canvas, where a later one lies over an earlier one, and pairs them with
// the keys they are listed under. Both variants of the failed popup are built whatever the
// settings say, so that the tour can reach either. `tour` is null in the ordinary game scene.
ScenePopups BuildPopups(engine::Transform& canvas, game::CoinContainer& coins,
                        const GameSceneSettings& settings, ScreensTour* tour) {
  // Takes the key from the id's own name, so the two cannot drift apart. The statistics popup has
  // no PopupId here and brings its own key.
  auto entry = [](game::PopupId id, game::Popup& popup) {
    return game::PopupInfo{std::string(game::Name(id)), &popup};
  };
  // Built first, so that it lies under the popups that follow a flight.
  game::Popup& gameFlow = game::BuildGameFlowPopup(canvas);
  game::Popup& consolation = game::BuildLevelFailedRewardPopup(canvas, coins);
  game::Popup& playOn = game::BuildLevelFailedPopup(canvas);
  // One key, level_failed, serves both variants, so the code that opens it need not know which was
  // chosen. With PlayOn the consolation popup is hidden and playOn goes into the list.
  const bool withPlayOn = settings.failedPopup == FailedPopupVariant::PlayOn;
  // The variant not in the list stays built and hidden.
  (withPlayOn ? consolation : playOn).gameObject().SetActive(false);
  if (tour != nullptr) {
    // The builders return the base type and the tour holds the concrete ones. The pointer form of
    // the cast gives null on a mismatch instead of throwing.
    tour->consolation = dynamic_cast<game::LevelFailedRewardPopup*>(&consolation);
    tour->playOn = dynamic_cast<game::LevelFailedPopup*>(&playOn);
  }
  // Built ahead of the list because its result is split: the popup goes into an entry, the caption
  // into the second member.
  game::LevelQuitScreen quit = game::BuildLevelQuitPopup(canvas);
  // A braced list is evaluated from left to right, so the builders called inside it run in the
  // order written, and that is also their stacking order. Moving such an entry changes what covers
  // what. The failed and quit popups are already built at this point, so they lie under the others
  // whatever their place in the list.
  return {{entry(game::PopupId::game_flow, gameFlow),
           entry(game::PopupId::level_completed, game::BuildLevelCompletedPopup(canvas, coins)),
           entry(game::PopupId::level_failed, withPlayOn ? playOn : consolation),
           entry(game::PopupId::level_quit, *quit.popup),
           entry(game::PopupId::feedback, game::BuildFeedbackPopup(canvas)),
           entry(game::PopupId::heart_get, game::BuildHeartPopup(canvas)),
           entry(game::PopupId::tutorial, game::BuildTutorialPopup(canvas)),
           entry(game::PopupId::settings, game::BuildSettingsPopup(canvas)),
           {game::StatisticsPopup::kPopupId, &game::BuildStatisticsPopup(canvas)}},
          quit.levelCaption};
}

void BuildGameScene(Scene& scene, const GameSceneSettings& settings) {
  engine::Runtime& runtime = scene.runtime();
  const Economy economy = AddEconomy(scene);
  game::GameManager& gameManager = *economy.gameManager;
#ifndef NDEBUG
  // Left out of builds that define NDEBUG.
  AddManager<game::PowerupTestInput>(scene, "PowerupTestInput");
#endif
  // The home menu shows between levels, and every completed level returns to it.
  auto& system = AddManager<game::SystemManager>(scene, "SystemManager");
  system.MenuSystemActive = true;
  system.EveryTimeReturnToHome = true;
  AddManager<game::GameStatsManager>(scene, "GameStatsManager");
  AddManager<game::StatisticsManager>(scene, "StatisticsManager");
  AddManager<game::TutorialManager>(scene, "TutorialManager");
  // The same order as in the flight scene, and the one upgrade_choice.h gives for the bar, where
  // it settles ties between equal prices.
  AddManager<game::PowerupManager>(scene, "PowerupManager").models = {
      Powerup("Launch", game::PowerupType::SlingShot, game::ContainerColors::Orange, kRocket),
      Powerup("Glider", game::PowerupType::Glider, game::ContainerColors::Blue,
              game::widgets::icons::kPlane),
      Powerup("Income", game::PowerupType::Income, game::ContainerColors::Green, kMoney),
      Powerup("Height", game::PowerupType::Height, game::ContainerColors::Blue, kArrowUp)};
  AddManager<game::GliderEvolveManager>(scene, "GliderEvolveManager");
  AddManager<game::FlightBalanceManager>(scene, "FlightBalanceManager");
  AddManager<game::UIAnimationManager>(scene, "UIAnimationManager");
  AddManager<game::FeatureProgressManager>(scene, "FeatureProgressManager");
  // The challenges the list's play button starts, wherever the list is shown.
  AddManager<game::ChallengeManager>(scene, "ChallengeManager");
  game::GameEffects::AddManager(scene);

  // Created before the screens, so that the builders' results can be stored in it as they appear.
  // It is null in the ordinary scene, and the uses that follow check for that.
  ScreensTour* tour = settings.screensTour
                          ? &scene.CreateObject("ScreensTour").AddComponent<ScreensTour>()
                          : nullptr;
  engine::Canvas& bars = ScreenCanvas(runtime, "Bars", kBarsCanvasOrder);
  // Built before the powerup bar, top bar and level bar on the same canvas, so it lies beneath
  // them.
  game::EndGameCanvas& endGame = game::BuildEndGamePanel(bars.transform());
  if (tour != nullptr)
    tour->endGame = &endGame;
  game::PowerupUIController& powerupBar = game::BuildPowerupBar(bars.transform());
  // Has to come before the rewards, the home screen and the popups, which all take its coin
  // counter.
  game::TopBar topBar = game::BuildTopBar(bars.transform(), economy.hearts);
  AddRewards(scene, *topBar.coins);
  // The level bar is built within this argument list, so it already exists when BuildHomeScreen
  // runs.
  const HomeScreen home = BuildHomeScreen(
      scene, {topBar.coins, BuildLevelBar(bars.transform()), &powerupBar, &endGame});
  engine::Canvas& popupCanvas = ScreenCanvas(runtime, "Popups", kPopupCanvasOrder);
  ScenePopups popups = BuildPopups(popupCanvas.transform(), *topBar.coins, settings, tour);
  // The wheel's popups are built last on this canvas and so lie over the ones from BuildPopups.
  for (game::PopupInfo& wheel : BuildWheelPopups(popupCanvas.transform()))
    popups.infos.push_back(wheel);
  // The list is moved out here, so a further popup has to be added above this line. The caption
  // pointer beside it is untouched and is read below.
  AddManager<game::PopupManager>(scene, "PopupManager").popupInfos = std::move(popups.infos);
  BuildLoadingOverlay(scene);

  auto& controller = AddManager<game::GameController>(scene, "GameController");
  controller.levelContainer = &scene.CreateObject("LevelContainer");
  // The caption belongs to the quit popup, so this can be set only once the popups are built.
  controller.levelQuitPopupLevelTxt = popups.levelQuitCaption;
  controller.menuSystem = static_cast<engine::Component*>(home.menu);
  AddDesktopKeys(scene, controller);
  // The game manager was created with the economy, before there was a controller, so this link is
  // filled in late.
  gameManager.gameController = &controller;
  AddManager<game::LevelManager>(scene, "LevelManager").gameController = &controller;
  // After the level manager, whose start shows the home screen the wheel's button is on.
  AddSpinnerManager(scene, home.wheelButton);
}

}  // namespace

void RegisterGameScene(engine::Runtime& runtime, GameSceneSettings settings) {
  engine::Templates& templates = runtime.templates();
  game::RegisterLevelScreenTemplate(templates);
  game::RegisterFlightTemplates(templates);
  game::RegisterFlightHudTemplate(templates);
  game::RegisterFlightLandingTemplate(templates);
  game::RegisterPowerupCardTemplate(templates);
  game::RegisterRewardTemplates(templates);
  game::GameEffects::RegisterTemplates(templates);
  game::RegisterPickupTemplates(templates);
  game::RegisterHazards(templates);
  // The settings are captured by copy, so the builder does not refer to a parameter that ends with
  // this call.
  runtime.scenes().Register(kGameSceneName,
                            [settings](Scene& scene) { BuildGameScene(scene, settings); });
  // A copy with only the tour switched on, so the screens scene keeps the caller's other settings,
  // such as the failed popup's variant.
  GameSceneSettings tour = settings;
  tour.screensTour = true;
  runtime.scenes().Register(kScreensSceneName,
                            [tour](Scene& scene) { BuildGameScene(scene, tour); });
}

}  // namespace loftwing::app

/*
 * Builds the scene "Game" in code and gives tests direct pointers to its popups, counters and
 * managers. A test calls Launch first, then Show to open a popup, Press to tap a button and
 * RunExit to let the coins fly and the popup leave, and reads the outcome from Coins, Retries or
 * the event log. Restart does the same on a cleared save.
 */
#pragma once
// The game's level-end screens over the managers they use, with no level on stage: the save
// store, the bus, the level, game, powerup, stats, coin and reward managers, the ads facade over a
// network the test plays, the top bar's coin counter and the popups as the game scene draws them.
// Buttons are pressed with pointer taps where they are drawn.

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_stats_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/progression/hearts/heart_popup.h"
#include "game/progression/powerup_manager.h"
#include "game/progression/rewards/reward_item.h"
#include "game/progression/rewards/reward_manager.h"
#include "game/progression/rewards/reward_popup.h"
#include "game/progression/timers/elapsed_time_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/level_end/end_game_canvas.h"
#include "game/ui/level_end/feedback_popup.h"
#include "game/ui/level_end/level_completed_popup.h"
#include "game/ui/level_end/level_failed_popup.h"
#include "game/ui/level_end/level_failed_reward_popup.h"
#include "game/ui/screens/level_end_screens.h"
#include "game/ui/screens/top_bar.h"
#include "game/ui/top_bar/coin_container.h"
#include "game/ui/top_bar/heart_container.h"
#include "screen_taps.h"
#include "scripted_ad_network.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {

class LevelEndTest : public HeadlessTest {
 protected:
  // The balance of a run without a save. Restart deletes the save file so that this amount applies
  // again.
  static constexpr game::CoinAmount kStartCoins = 500;

  struct Scene {
    bool rewardedAds;
  };

  void Launch(Scene settings = {true}) {
    game::RegisterRewardTemplates(runtime().templates());
    // The function is stored and runs when the scene is loaded, after Launch's argument may be
    // gone, so `settings` is captured by value.
    runtime().scenes().Register("Game", [this, settings](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("GameManager").AddComponent<game::GameManager>();
      scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
      // Replaces the whole model list, so tests see these two powerups and no others.
      scene.CreateObject("PowerupManager").AddComponent<game::PowerupManager>().models = {
          TestPowerup("Launch", game::PowerupType::SlingShot),
          TestPowerup("Income", game::PowerupType::Income)};
      scene.CreateObject("GliderEvolveManager").AddComponent<game::GliderEvolveManager>();
      scene.CreateObject("GameStatsManager").AddComponent<game::GameStatsManager>();
      scene.CreateObject("UIAnimationManager").AddComponent<game::UIAnimationManager>();
      scene.CreateObject("CoinManager").AddComponent<game::CoinManager>().StartWithCoins =
          kStartCoins;
      engine::GameObject& adsObject = scene.CreateObject("AdsManager");
      // The scripted network sits beside the facade and is wired to it by hand, before the first
      // frame runs.
      network = &adsObject.AddComponent<ScriptedAdNetwork>();
      auto& ads = adsObject.AddComponent<game::AdsManager>();
      ads._networkHandler = network;
      ads._rewardedAdsEnabled = settings.rewardedAds;

      // The sorting orders decide what covers what: bars at 15, popups at 20 and flying coins at
      // 25, so coins pass over an open popup on their way to the counter.
      engine::Canvas& bars = Canvas("Bars", 15);
      const game::TopBar topBar = game::BuildTopBar(bars.transform(), nullptr);
      // Must be set before the reward model and the popups below, which use this counter.
      coins = topBar.coins;
      heartContainer = topBar.hearts;
      engine::Canvas& flying = Canvas("FlyingCoins", 25);
      auto& rewards = scene.CreateObject("RewardManager").AddComponent<game::RewardManager>();
      rewards.coinContainer = &flying.gameObject();
      rewards.items = {{"coin", game::kRewardCoinTemplate, 20}};
      game::RewardModel coin;
      coin.hasTarget = true;
      // Flying coins head for the coin icon in the top bar.
      coin.targetTransform = coins->coinPos;
      rewards.rewardModels = {coin};

      auto& timers =
          scene.CreateObject("ElapsedTimeManager").AddComponent<game::ElapsedTimeManager>();
      // One timer under the name "heart", entered before the heart manager is created.
      timers.timeRegisters.resize(1);
      timers.timeRegisters[0].typeName = "heart";
      hearts = &scene.CreateObject("HeartManager").AddComponent<game::HeartManager>();
      // Shares the bars' canvas, so an open popup is drawn over it.
      endGame = &game::BuildEndGamePanel(bars.transform());

      engine::Canvas& popupCanvas = Canvas("Popups", 20);
      completed = &game::BuildLevelCompletedPopup(popupCanvas.transform(), *coins);
      consolation = &game::BuildLevelFailedRewardPopup(popupCanvas.transform(), *coins);
      playOn = &game::BuildLevelFailedPopup(popupCanvas.transform());
      reward = &game::BuildRewardPopup(popupCanvas.transform());
      reward->enable_Ads = true;
      feedback = &game::BuildFeedbackPopup(popupCanvas.transform());
      heartPopup = &game::BuildHeartPopup(popupCanvas.transform());
      // The ids do not follow the class names: "level_failed" opens the consolation popup, while
      // LevelFailedPopup is registered as "play_on".
      scene.CreateObject("PopupManager").AddComponent<game::PopupManager>().popupInfos = {
          {"level_completed", completed},
          {"level_failed", consolation},
          {"play_on", playOn},
          {"reward", reward},
          {"feedback", feedback},
          {"heart_get", heartPopup}};
    });
    runtime().scenes().LoadScene("Game");
    // Gives the scene two frames to come up before the log is attached, so events raised during
    // start-up are not counted.
    RunFrames(2);
    events =
        &EventLog::Attach(runtime(), {game::GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON,
                                      game::GameConstants::MENU_EVENTS::SET_ACTIVE_COIN_CONTAINER});
  }

  engine::Canvas& Canvas(const char* name, int order) {
    engine::Canvas& canvas = engine::Canvas::Create(runtime(), name);
    canvas.sortingOrder = order;
    canvas.gameObject().AddComponent<engine::CanvasScaler>();
    return canvas;
  }

  // A fresh start: a new run on an empty data folder.
  void Restart(Scene settings = {true}) {
    // The order matters: the old run ends first, then its save is deleted, and only then does the
    // new run start and look for one. Deleting a file that is not there does no harm.
    Relaunch();
    std::filesystem::remove(dataFolder() / "save.json");
    Launch(settings);
  }

  // Shows the popup registered under `id` and lets it finish showing.
  void Show(const std::string& id, const game::PopupData& data = {}) {
    game::PopupManager::Instance()->Show(id, data);
    // Half a second at 60 frames a second. Buttons should not be pressed before the popup has
    // settled.
    RunFrames(30);
  }
  // A finger's tap where the button is drawn, whatever is in front of it.
  void Press(const engine::Ref<engine::Button>& button) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // without the tap.
    ASSERT_TRUE(button.alive());
    auto* rect = engine::RectTransform::Of(button->gameObject());
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and (100,
    // 40) give (50, 20).
    const auto corners = rect->worldCorners();
    RunFrames(
        engine::ScriptTap(*runtime().GetSystem<engine::Input>(), (corners[0] + corners[2]) * 0.5f) +
        1);
  }
  // Long enough for a coin flight and the popup's exit.
  void RunExit() { RunFrames(180); }

  game::CoinAmount Coins() const { return game::CoinManager::Instance()->GetCoinCount(); }
  game::LevelManager& levels() { return *game::LevelManager::Instance(); }
  // Counts the events that switch the coin container on or off, from the moment Launch attached
  // the log.
  int Retries() const {
    return events->Count(game::GameConstants::MENU_EVENTS::SET_ACTIVE_COIN_CONTAINER);
  }
  static bool Shown(const game::Popup& popup) { return popup.state() == game::Popup::State::Shown; }

  // These pointers are null until Launch has run. The scene owns the objects, so after a relaunch
  // they are stale until Launch fills them again.
  ScriptedAdNetwork* network = nullptr;
  game::CoinContainer* coins = nullptr;
  game::HeartContainer* heartContainer = nullptr;
  game::LevelCompletedPopup* completed = nullptr;
  game::LevelFailedRewardPopup* consolation = nullptr;
  game::LevelFailedPopup* playOn = nullptr;
  game::RewardPopup* reward = nullptr;
  game::FeedbackPopup* feedback = nullptr;
  game::HeartPopup* heartPopup = nullptr;
  game::HeartManager* hearts = nullptr;
  game::EndGameCanvas* endGame = nullptr;
  EventLog* events = nullptr;
};

}  // namespace loftwing::testing

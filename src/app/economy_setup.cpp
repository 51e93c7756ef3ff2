/*
 * Creates the economy's managers, each on an object of its own, and writes a new player's starting
 * values into their fields. It returns the two managers that the scene code has to wire further. A
 * second function makes the scaled canvases that the scene's bars and popups are built on.
 */
#include "app/economy_setup.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/flow/game_manager.h"
#include "game/progression/coin_amount.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/progression/timers/elapsed_time_manager.h"

namespace loftwing::app {
namespace {

constexpr int kStartingHearts = 5;
constexpr game::CoinAmount kStartingCoins = 100;
constexpr int kHeartMinutes = 20;
// 1440 minutes, a full day.
constexpr int kSpinnerMinutes = 24 * 60;
// A new player's place on the leaderboard.
constexpr int kStartingLeaderboardRank = 600;

// Returns the new component itself, so that callers can set its fields in the same statement.
template <class Manager>
Manager& AddManager(engine::Scene& scene, const char* name) {
  return scene.CreateObject(name).AddComponent<Manager>();
}

}  // namespace

Economy AddEconomy(engine::Scene& scene) {
  auto& gameManager = AddManager<game::GameManager>(scene, "GameManager");
  gameManager.startingHeart = kStartingHearts;
  gameManager.startingLeaderboardOrderNum = kStartingLeaderboardRank;
  AddManager<game::CoinManager>(scene, "CoinManager").StartWithCoins = kStartingCoins;
  auto& timers = AddManager<game::ElapsedTimeManager>(scene, "ElapsedTimeManager");
  // Sized once, before the reference to the second entry is taken below; resizing again after that
  // could leave the reference dangling.
  timers.timeRegisters.resize(2);
  timers.timeRegisters[0].typeName = "heart";
  timers.timeRegisters[0].minuteOffset = kHeartMinutes;
  game::ElapsedTimeModel& spinner = timers.timeRegisters[1];
  spinner.typeName = "spinner";
  spinner.minuteOffset = kSpinnerMinutes;
  // A new player's first spin of the prize wheel is free; a saved timer replaces this.
  spinner.timeCompleted = true;
  // Set to one whole period so that the elapsed time agrees with the completed flag above.
  spinner.totalElapsedTime = spinner.PeriodSeconds();
  return {&gameManager, &AddManager<game::HeartManager>(scene, "HeartManager")};
}

engine::Canvas& ScreenCanvas(engine::Runtime& runtime, const char* name, int order) {
  engine::Canvas& canvas = engine::Canvas::Create(runtime, name);
  canvas.sortingOrder = order;
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  return canvas;
}

}  // namespace loftwing::app

/*
 * Walks through the level-end screens in one coroutine started from Start, logging a step name and
 * frame number each time a screen has had time to settle. It waits until a level is on screen,
 * then drives the popups by event, directly or through the popup manager, and pauses between
 * steps. With every piece present the fixed waits add up to about 26 seconds.
 */
#include "app/screens_tour.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_stats_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_result.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game/ui/level_end/end_game_canvas.h"
#include "game/ui/level_end/level_completed_popup.h"
#include "game/ui/level_end/level_failed_popup.h"
#include "game/ui/level_end/level_failed_reward_popup.h"

namespace loftwing::app {
namespace {

constexpr float kStep = 3.0f;
constexpr int kShownDistance = 123;

// The frame number ties the step's name to the frame a screenshot should be taken from.
void Step(engine::Runtime& runtime, const std::string& name) {
  engine::Log::Info("tour " + name + " frame " + std::to_string(runtime.time().frameCount()));
}

}  // namespace

void ScreensTour::Start() {
  StartRoutine(Tour());
}

engine::Routine ScreensTour::Tour() {
  // Nothing below has a level to work on until the controller exists and has a level screen, so
  // this is polled, not timed.
  co_await engine::WaitUntil([this] {
    const auto* controller = runtime().scenes().FindFirstObjectOfType<game::GameController>();
    return controller != nullptr && controller->currentLevelScreen() != nullptr;
  });
  co_await engine::WaitForSeconds(1.5f);
  Step(runtime(), "powerup_bar");
  co_await engine::WaitForSeconds(0.5f);

  game::PopupManager& popups = *game::PopupManager::Instance();
  // The reward the level on screen pays, as the game controller hands it over when it is won.
  game::LevelResult won;
  // Without a level manager the result keeps its default values and the popup is still opened.
  if (const game::LevelManager* levels = game::LevelManager::Instance())
    won = game::LevelResult::OnScreen(*levels);
  // The event carries the address of a local. That holds because the coroutine's frame keeps `won`
  // alive across the waits, until the tour ends.
  game::EventManager::TriggerEvent(
      game::GameConstants::GameEvents::OPEN_POPUP,
      game::EventParam({.model = &won, .paramStr = "level_completed"}));
  co_await engine::WaitForSeconds(1.5f);
  Step(runtime(), "level_completed");
  // The cast gives null when the id is unknown or belongs to another type of popup; the tour then
  // goes on without the coins.
  if (auto* completed =
          dynamic_cast<game::LevelCompletedPopup*>(popups.GetPopupById("level_completed")))
    completed->ReturnToHome(1);
  // Half a second in, the coins are still on their way; the four seconds after the log line let
  // them land before the next screen.
  co_await engine::WaitForSeconds(0.5f);
  Step(runtime(), "coins_in_flight");
  co_await engine::WaitForSeconds(4.0f);

  // Set before the failed popups are shown, so the distance is already there when they initialize.
  if (game::GameStatsManager* stats = game::GameStatsManager::Instance())
    stats->LastFlightDistance(kShownDistance);
  // Both are cast to the base type so that one list can hold them. These two are driven directly,
  // not by id, so each is switched on and initialized before it is shown.
  for (game::Popup* failed :
       {static_cast<game::Popup*>(consolation.get()), static_cast<game::Popup*>(playOn.get())}) {
    if (failed == nullptr)
      continue;
    failed->gameObject().SetActive(true);
    failed->Initialize();
    failed->Show();
    co_await engine::WaitForSeconds(1.0f);
    // Logged one second after showing and one before hiding, so the popup stands still around the
    // named frame.
    Step(runtime(), failed == consolation.get() ? "level_failed" : "level_failed_play_on");
    co_await engine::WaitForSeconds(1.0f);
    failed->Hide(true);
    co_await engine::WaitForSeconds(1.0f);
  }
  // The popup's id doubles as the step's name in the log.
  for (const char* id : {"heart_get", "level_quit"}) {
    popups.Show(id);
    co_await engine::WaitForSeconds(1.0f);
    Step(runtime(), id);
    co_await engine::WaitForSeconds(1.0f);
    popups.Hide(id, true);
    co_await engine::WaitForSeconds(1.0f);
  }
  popups.Show("feedback", {std::string("You Win!")});
  co_await engine::WaitForSeconds(0.5f);
  Step(runtime(), "feedback");
  co_await engine::WaitForSeconds(kStep);
  // The step below is logged even when there is no panel to show.
  if (game::EndGameCanvas* panel = endGame.get())
    panel->AppearEffect(game::EventParam());
  co_await engine::WaitForSeconds(2.5f);
  Step(runtime(), "end_game");
}

}  // namespace loftwing::app

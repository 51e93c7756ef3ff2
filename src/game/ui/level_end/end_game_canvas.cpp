/*
 * Shows a panel a fixed delay after a level ends and hides it when a level or challenge starts.
 * Both end events lead to one handler and both start events to another; the two share the handle
 * of the waiting routine, so a new event replaces an appearance still pending.
 */
#include "game/ui/level_end/end_game_canvas.h"

#include "engine/core/game_object.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void EndGameCanvas::Awake() {
  using Level = GameConstants::LEVEL_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_COMPLETED, &EndGameCanvas::AppearEffect);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_FAILED, &EndGameCanvas::AppearEffect);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_STARTED, &EndGameCanvas::OnLevelStarted);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                                    &EndGameCanvas::OnLevelStarted);
}

void EndGameCanvas::AppearEffect(const EventParam& /*param*/) {
  StopRoutine(appearing_);
  appearing_ = StartRoutine(AppearEffectAfterSeconds(kAppearDelay));
}

engine::Routine EndGameCanvas::AppearEffectAfterSeconds(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::GameObject* shown = panel.get())
    shown->SetActive(true);
}

void EndGameCanvas::OnLevelStarted(const EventParam& /*param*/) {
  // A start within the delay has to cancel the wait, or the panel would appear over the new level.
  StopRoutine(appearing_);
  appearing_ = {};
  if (engine::GameObject* shown = panel.get())
    shown->SetActive(false);
}

}  // namespace loftwing::game

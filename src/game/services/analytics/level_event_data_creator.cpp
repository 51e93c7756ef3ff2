/*
 * Restarts the level clock on each level or challenge start and, when a level completes or fails,
 * snapshots level, coins and play time into a record. The record is only stored in the analytics
 * manager; a later call there sends it. An end that comes before the last record was taken
 * replaces it.
 */
#include "game/services/analytics/level_event_data_creator.h"

#include "engine/core/game_object.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/services/analytics/level_time_tracker.h"
#include "game/services/analytics_manager.h"
#include "game/services/coin_account.h"
#include "game/services/level_number.h"

namespace loftwing::game {

void LevelEventDataCreator::Awake() {
  levelTimeTracker = gameObject().GetComponent<LevelTimeTracker>();
  if (LevelTimeTracker* tracker = levelTimeTracker.get()) {
    // The clock runs from here on, so an end that arrives before any start event still has a time.
    tracker->StartTracking();
  } else {
    Logger::LogError(kTag, "There is no level playtime traker!!!");
  }
  using Level = GameConstants::LEVEL_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_STARTED,
                                    &LevelEventDataCreator::OnLevelStarted);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                                    &LevelEventDataCreator::OnLevelStarted);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_COMPLETED,
                                    &LevelEventDataCreator::OnLevelCompleted);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_FAILED,
                                    &LevelEventDataCreator::OnLevelFailed);
}

void LevelEventDataCreator::OnLevelStarted(const EventParam& /*param*/) {
  LevelTimeTracker* tracker = levelTimeTracker.get();
  if (tracker == nullptr)
    return;
  // Awake leaves the clock running and no end handler stops it, so a start event has to close the
  // old measurement first.
  if (tracker->isTracking())
    tracker->StopTracking();
  tracker->StartTracking();
}

void LevelEventDataCreator::OnLevelCompleted(const EventParam& /*param*/) {
  Record({});
}

void LevelEventDataCreator::OnLevelFailed(const EventParam& param) {
  // A failure event without text gives an empty reason, the same as a completed level.
  Record(param.paramStr.value_or(""));
}

void LevelEventDataCreator::Record(const std::string& failReason) {
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  if (analytics == nullptr)
    return;
  ProgressionEventData data;
  data.LevelNumber = CurrentLevelNumber();
  data.TotalCoin = CurrentCoinCount();
  // Without a tracker the record is still stored, with TotalTime left at -1.
  if (const LevelTimeTracker* tracker = levelTimeTracker.get())
    data.TotalTime = tracker->GetPlayTime();
  data.FailReason = failReason;
  analytics->LevelEventData = std::move(data);
}

}  // namespace loftwing::game

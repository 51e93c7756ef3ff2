/*
 * Adds up frame time and reports the total each time a full interval has passed. The count of
 * intervals and the seconds into the current one are saved, so a new run continues where the last
 * save stopped.
 */
#include "game/services/analytics/total_play_time_tracker.h"

#include "engine/core/runtime.h"
#include "game/framework/save/save_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/level_number.h"

namespace loftwing::game {

void TotalPlayTimeTracker::Awake() {
  if (!LoadSave()) {
    timeCounter_ = 0.0f;
    timeMultiplier_ = 0;
  }
}

bool TotalPlayTimeTracker::LoadSave() {
  const std::optional<SaveObject> section = RegisterAndLoad(*this, LogTag);
  if (!section)
    return false;
  timeMultiplier_ = section->GetInt("time_multiplier");
  timeCounter_ = section->GetFloat("time_counter");
  return true;
}

SaveMap TotalPlayTimeTracker::Save() {
  SaveMap map;
  map.Set("time_multiplier", timeMultiplier_).Set("time_counter", timeCounter_);
  return map;
}

void TotalPlayTimeTracker::OnDestroy() {
  UnregisterFromStore(*this);
}

void TotalPlayTimeTracker::Start() {
  canCount = true;
}

void TotalPlayTimeTracker::Update() {
  if (!canCount)
    return;
  timeCounter_ += runtime().time().deltaTime();
  // The interval ends only once the counter exceeds it, and the excess is discarded: after 300.02
  // the next one starts from 0.
  if (timeCounter_ <= static_cast<float>(SendEventEverySec))
    return;
  timeCounter_ = 0.0f;
  // The reported total comes from this count: with 300 seconds, the third report sends 3 * 300 /
  // 60 = 15 minutes.
  ++timeMultiplier_;
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->SendGametimeSpendEvent(CurrentLevelNumber(),
                                      timeMultiplier_ * SendEventEverySec / 60);
}

}  // namespace loftwing::game

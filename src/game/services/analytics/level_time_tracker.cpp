/*
 * Measures play time as the difference between two readings of the game clock, kept as whole
 * seconds once stopped.
 */
#include "game/services/analytics/level_time_tracker.h"

#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {
constexpr const char* kTag = "LevelTimeTracker";
}

void LevelTimeTracker::StartTracking() {
  if (isTracking_) {
    // The first start time is kept, so a repeated start does not shorten the measured time.
    Logger::LogWarning(kTag, "Playtime tracking is already active for this level.");
    return;
  }
  startTime = runtime().time().time();
  isTracking_ = true;
  Logger::Log(kTag, "Started tracking playtime for level");
}

void LevelTimeTracker::StopTracking() {
  if (!isTracking_) {
    Logger::LogWarning(kTag, "Playtime tracking is not active for this level.");
    return;
  }
  // The cast drops the fraction: from 10.5 to 75.2 is 64.7, stored as 64.
  totalPlaytimeInSeconds = static_cast<int>(runtime().time().time() - startTime);
  isTracking_ = false;
  Logger::Log(kTag, "Stopped tracking playtime for level.");
}

int LevelTimeTracker::GetPlayTime() const {
  if (!isTracking_)
    return totalPlaytimeInSeconds;
  return static_cast<int>(runtime().time().time() - startTime);
}

}  // namespace loftwing::game

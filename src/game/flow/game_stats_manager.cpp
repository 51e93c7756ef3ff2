/*
 * Carries the last flight distance across runs: Awake registers with the save store and restores
 * it, and Save writes it back under the same key.
 */
#include "game/flow/game_stats_manager.h"

#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::game {
namespace {
constexpr const char* kLastFlightDistanceKey = "last_flight_distance";
}

void GameStatsManager::Awake() {
  SingletonComponent<GameStatsManager>::Awake();
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    Logger::Log(kTag, "Found save file.");
    // Nothing else is restored: with 120 saved, the best distance still starts at 0.
    lastFlightDistance_ = section->GetInt(kLastFlightDistanceKey);
  }
}

SaveMap GameStatsManager::Save() {
  SaveMap map;
  map.Set(kLastFlightDistanceKey, lastFlightDistance_);
  return map;
}

void GameStatsManager::SetLastFlightDistance(int distance) {
  lastFlightDistance_ = distance;
  if (distance > maxFlightDistance_)
    maxFlightDistance_ = distance;
}

}  // namespace loftwing::game

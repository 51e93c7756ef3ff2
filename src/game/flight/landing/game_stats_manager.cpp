/*
 * Keeps the distance of the last flight and the longest one, and carries the last distance over
 * between sessions through the save manager. On waking it registers itself with the save manager
 * and loads its section.
 */
#include "game/flight/landing/game_stats_manager.h"

#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::game {
namespace {
// Save writes and LoadSave reads under this name; changing it would orphan the value in existing
// saves.
constexpr const char* kLastFlightDistanceKey = "last_flight_distance";
}

void GameStatsManager::Awake() {
  SingletonComponent<GameStatsManager>::Awake();
  if (SaveManager* store = SaveManager::Instance())
    store->Register(*this);
  if (LoadSave()) {
    Logger::Log(kTag, "Found save file.");
  } else {
    Logger::Log(kTag, "Cannot find save file. Setting initial values...");
  }
}

bool GameStatsManager::LoadSave() {
  Logger::Log(kTag, "Loading save object");
  SaveManager* store = SaveManager::Instance();
  std::optional<SaveObject> section =
      store != nullptr ? store->LoadSaveObject(kSaveId) : std::nullopt;
  // A missing save manager and a missing section end the same way: the distance stays untouched.
  if (!section)
    return false;
  Logger::Log(kTag, "Saved object received");
  lastFlightDistance_ = section->GetInt(kLastFlightDistanceKey);
  return true;
}

SaveMap GameStatsManager::Save() {
  SaveMap map;
  map.Set(kLastFlightDistanceKey, lastFlightDistance_);
  return map;
}

void GameStatsManager::SetLastFlightDistance(int distance) {
  lastFlightDistance_ = distance;
  // After 120 m, a flight of 80 m makes the last distance 80 and leaves the maximum at 120.
  if (distance > maxFlightDistance_)
    maxFlightDistance_ = distance;
}

}  // namespace loftwing::game

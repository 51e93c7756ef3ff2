#pragma once
// The last and the best flight distances: the last one is kept in the save file's
// "game_stats_manager" section, the best one only for as long as the app runs.

#include <string>

#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class GameStatsManager : public SingletonComponent<GameStatsManager>, public ISaveable {
 public:
  static constexpr const char* kTag = "GameStatsManager";
  static constexpr const char* kSaveId = "game_stats_manager";

  void Awake() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  int LastFlightDistance() const { return lastFlightDistance_; }
  int MaxFlightDistance() const { return maxFlightDistance_; }
  void LastFlightDistance(int distance) { lastFlightDistance_ = distance; }
  void MaxFlightDistance(int distance) { maxFlightDistance_ = distance; }
  // The distance of the flight that just ended; it raises the best distance when it beats it.
  void SetLastFlightDistance(int distance);

 private:
  int lastFlightDistance_ = 0;
  int maxFlightDistance_ = 0;
};

}  // namespace loftwing::game

#pragma once
// The player's statistics over every run: flights flown, their total distance and the best per
// level, coins earned and upgrades bought, kept in the save file's "statistics_manager" section.
// They are recorded from the events the game already sends: a flight counts when its level ends
// (LEVEL_FAILED after the crashed glider settled, LEVEL_COMPLETED at the finish line), coins on
// COIN_UPDATED when the balance rose, upgrades on POWERUP_BOUGHT.

#include <cstdint>
#include <map>
#include <string>

#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/save/save_object.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/progression/coin_amount.h"

namespace loftwing::game {

struct PlayerStatistics {
  std::int64_t flights = 0;
  std::int64_t totalDistance = 0;                   // metres
  std::map<int, std::int64_t> bestDistanceByLevel;  // level number, metres
  CoinAmount coinsEarned = 0;
  std::int64_t upgradesBought = 0;
};

class StatisticsManager : public SingletonComponent<StatisticsManager>, public ISaveable {
 public:
  static constexpr const char* kTag = "StatisticsManager";
  static constexpr const char* kSaveId = "statistics_manager";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  const PlayerStatistics& statistics() const { return statistics_; }

 private:
  void Load(const SaveObject& section);
  void RecordFlight(std::int64_t distance);
  void OnGliderLaunched(const EventParam& param);
  void OnGliderSettled(const EventParam& param);
  void OnLevelProgressInit(const EventParam& param);
  void OnLevelFailed(const EventParam& param);
  void OnLevelCompleted(const EventParam& param);
  void OnCoinUpdated(const EventParam& param);
  void OnPowerupBought(const EventParam& param);

  PlayerStatistics statistics_;
  EventSubscriptions subscriptions_;
  // The flight under way since its launch, until its level ends.
  bool flying_ = false;
  std::int64_t settledDistance_ = 0;
  std::int64_t finishDistance_ = 0;
  // The balance after the last change seen, to tell coins earned from coins spent.
  CoinAmount balance_ = 0;
};

}  // namespace loftwing::game

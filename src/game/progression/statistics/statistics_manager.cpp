/*
 * Keeps the player's lifetime statistics by listening to game events, and saves and loads them as
 * one section. A launch opens a flight, and the level's failure or completion closes it through
 * RecordFlight. A failure uses the distance stored when the glider settled, a completion the
 * distance between the level's start and end points, so those events have to come before the one
 * that ends the flight. Earned coins are found by comparing the coin balance with the one last
 * seen.
 */
#include "game/progression/statistics/statistics_manager.h"

#include <any>
#include <charconv>
#include <cmath>
#include <glm/vec3.hpp>
#include <limits>

#include "game/flow/game_stats_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::game {
namespace {

using Gameplay = GameConstants::GAMEPLAY_EVENTS;
using Level = GameConstants::LEVEL_EVENTS;

constexpr const char* kFlightsKey = "flights";
constexpr const char* kTotalDistanceKey = "total_distance";
constexpr const char* kBestDistanceKey = "best_distance";
constexpr const char* kCoinsEarnedKey = "coins_earned";
constexpr const char* kUpgradesBoughtKey = "upgrades_bought";

// Compares before adding, so the sum itself cannot overflow: with `total` 5 below the maximum and
// `more` 10, the test 10 > 5 returns the maximum. `total` must not be negative, or the subtraction
// would overflow.
std::int64_t SaturatedSum(std::int64_t total, std::int64_t more) {
  return more > std::numeric_limits<std::int64_t>::max() - total
             ? std::numeric_limits<std::int64_t>::max()
             : total + more;
}

// A count as stored: a whole number from 0 up, else nothing.
std::optional<std::int64_t> CountOf(const Json& value) {
  // A whole number may be held as signed or unsigned, so both are taken; 2.5, -1 or a text gives
  // nothing.
  if (value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0))
    return value.get<std::int64_t>();
  return std::nullopt;
}

std::optional<int> LevelNumberOf(const std::string& key) {
  int number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // from_chars stops at the first character that is not part of the number, so the end is compared
  // too: "12" gives 12, while "12a" and "0" give nothing.
  if (error != std::errc() || end != key.data() + key.size() || number < 1)
    return std::nullopt;
  return number;
}

// The whole section, or nothing when any of it is not what this manager writes.
std::optional<PlayerStatistics> ParseStatistics(const SaveObject& section) {
  // Filled on the side and returned only when all of it has passed, so a half-read section does
  // not reach the manager.
  PlayerStatistics read;
  const std::pair<const char*, std::int64_t*> counts[] = {
      {kFlightsKey, &read.flights},
      {kTotalDistanceKey, &read.totalDistance},
      {kCoinsEarnedKey, &read.coinsEarned},
      {kUpgradesBoughtKey, &read.upgradesBought},
  };
  for (const auto& [key, field] : counts) {
    const std::optional<std::int64_t> count = CountOf(section.Get(key));
    if (!count)
      return std::nullopt;
    *field = *count;
  }
  const Json& best = section.Get(kBestDistanceKey);
  if (!best.is_object())
    return std::nullopt;
  for (const auto& [key, value] : best.items()) {
    const std::optional<int> level = LevelNumberOf(key);
    const std::optional<std::int64_t> distance = CountOf(value);
    if (!level || !distance)
      return std::nullopt;
    read.bestDistanceByLevel[*level] = *distance;
  }
  return read;
}

std::optional<glm::vec3> PointIn(const EventParam& param, const char* key) {
  const auto found = param.paramDictionary.find(key);
  // A value of another type gives null here, so it is treated like a missing key.
  const auto* point =
      found != param.paramDictionary.end() ? std::any_cast<glm::vec3>(&found->second) : nullptr;
  return point != nullptr ? std::optional<glm::vec3>(*point) : std::nullopt;
}

}  // namespace

void StatisticsManager::Awake() {
  SingletonComponent<StatisticsManager>::Awake();
  // Load replaces the statistics as a whole, so it comes before the listeners that add to them.
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag))
    Load(*section);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED,
                                    &StatisticsManager::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_BODY_SETTLED,
                                    &StatisticsManager::OnGliderSettled);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::LEVEL_PROGRESS_INIT,
                                    &StatisticsManager::OnLevelProgressInit);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_FAILED, &StatisticsManager::OnLevelFailed);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_COMPLETED,
                                    &StatisticsManager::OnLevelCompleted);
  subscriptions_.ListenWhileEnabled(*this, CoinManager::Events::COIN_UPDATED,
                                    &StatisticsManager::OnCoinUpdated);
  subscriptions_.ListenWhileEnabled(*this, PowerupManager::Events::POWERUP_BOUGHT,
                                    &StatisticsManager::OnPowerupBought);
}

void StatisticsManager::Start() {
  // Coins already owned become the starting balance, so that they do not look like a rise at the
  // first update.
  if (CoinManager::Exists())
    balance_ = CoinManager::Instance()->CoinCount;
}

void StatisticsManager::OnDestroy() {
  UnregisterFromStore(*this);
}

void StatisticsManager::Load(const SaveObject& section) {
  // A refused section leaves `statistics_` as it is; nothing of it is merged in.
  if (std::optional<PlayerStatistics> read = ParseStatistics(section)) {
    statistics_ = std::move(*read);
    return;
  }
  Logger::LogWarning(kTag, "The saved statistics are not readable; they start again from zero");
}

SaveMap StatisticsManager::Save() {
  // Made an object from the start because a default Json is null, which ParseStatistics would
  // refuse when no level has been flown. Level numbers become text keys: a best of 250 on level 3
  // is saved as {"3": 250}.
  Json best = Json::object();
  for (const auto& [level, distance] : statistics_.bestDistanceByLevel)
    best[std::to_string(level)] = distance;
  SaveMap map;
  map.Set(kFlightsKey, statistics_.flights);
  map.Set(kTotalDistanceKey, statistics_.totalDistance);
  map.Set(kBestDistanceKey, best);
  map.Set(kCoinsEarnedKey, statistics_.coinsEarned);
  map.Set(kUpgradesBoughtKey, statistics_.upgradesBought);
  return map;
}

void StatisticsManager::RecordFlight(std::int64_t distance) {
  // Only the first end after a launch counts; a second end event for the same flight finds the
  // flag down and changes nothing.
  if (!flying_)
    return;
  flying_ = false;
  // A negative distance counts as 0 while the flight itself still counts, so the total cannot
  // shrink.
  distance = std::max<std::int64_t>(distance, 0);
  statistics_.flights = SaturatedSum(statistics_.flights, 1);
  statistics_.totalDistance = SaturatedSum(statistics_.totalDistance, distance);
  // Without a level manager the flight goes to level 1, the lowest number LevelNumberOf accepts
  // when the save is read.
  const int level = LevelManager::Exists() ? LevelManager::Instance()->PlayedLevelNumber() : 1;
  // The index creates a missing level with 0: a first flight of 180 sets the best to 180, and a
  // later one of 150 leaves it there.
  std::int64_t& best = statistics_.bestDistanceByLevel[level];
  best = std::max(best, distance);
}

void StatisticsManager::OnGliderLaunched(const EventParam&) {
  flying_ = true;
  // Without this, a flight that fails before the glider settles would be given the distance of the
  // flight before.
  settledDistance_ = 0;
}

void StatisticsManager::OnGliderSettled(const EventParam&) {
  if (GameStatsManager::Exists())
    settledDistance_ = GameStatsManager::Instance()->LastFlightDistance();
}

void StatisticsManager::OnLevelProgressInit(const EventParam& param) {
  const std::optional<glm::vec3> start = PointIn(param, "startPoint");
  const std::optional<glm::vec3> end = PointIn(param, "endPoint");
  // Measured along z and rounded to a whole number: from 10.0 to 260.4 gives 250. If either point
  // is missing the earlier distance stays.
  if (start && end)
    finishDistance_ = static_cast<std::int64_t>(std::nearbyint(end->z - start->z));
}

void StatisticsManager::OnLevelFailed(const EventParam&) {
  RecordFlight(settledDistance_);
}

void StatisticsManager::OnLevelCompleted(const EventParam&) {
  RecordFlight(finishDistance_);
}

void StatisticsManager::OnCoinUpdated(const EventParam& param) {
  if (!CoinManager::Exists())
    return;
  // The event says how many coins moved but not which way: the balance does.
  const CoinAmount now = CoinManager::Instance()->CoinCount;
  // Going from 100 to 150 counts as earned; going down to 130 adds nothing.
  if (now > balance_) {
    const auto* change = std::any_cast<CoinAmount>(&param.paramObject);
    // The amount in the event is preferred; the difference in balance stands in when paramObject
    // holds no CoinAmount.
    statistics_.coinsEarned =
        SaturatedSum(statistics_.coinsEarned, change != nullptr ? *change : now - balance_);
  }
  // Stored after a fall as well, so that the next rise is measured from the lower balance.
  balance_ = now;
}

void StatisticsManager::OnPowerupBought(const EventParam&) {
  statistics_.upgradesBought = SaturatedSum(statistics_.upgradesBought, 1);
}

}  // namespace loftwing::game

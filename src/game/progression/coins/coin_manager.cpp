/*
 * Holds the balance between loading and saving and reports its changes. Awake registers with the
 * save store and takes the saved count, or the starting one when no section loads. CoinAdd and
 * CoinSpend then change the count and announce it through the same event, and a spend with a
 * reason goes on to analytics.
 */
#include "game/progression/coins/coin_manager.h"

#include <limits>

#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/services/analytics_manager.h"

namespace loftwing::game {

void CoinManager::Awake() {
  SingletonComponent<CoinManager>::Awake();
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    using Limits = std::numeric_limits<CoinAmount>;
    // The whole 64-bit range is accepted, so a balance below 0 is not cut off at 0.
    CoinCount = section->GetLong("coin_count", StartWithCoins, {Limits::lowest(), Limits::max()});
  } else {
    CoinCount = StartWithCoins;
  }
}

void CoinManager::OnDestroy() {
  UnregisterFromStore(*this);
}

SaveMap CoinManager::Save() {
  SaveMap map;
  map.Set("coin_count", CoinCount);
  return map;
}

void CoinManager::CoinAdd(CoinAmount amount, const std::string& procedureType) {
  // Stored before the event goes out, so a listener that calls GetCoinCount reads the new balance.
  CoinCount = CoinSum(CoinCount, amount);
  Announce(amount, procedureType);
}

void CoinManager::CoinSpend(CoinAmount amount, const std::string& procedureType) {
  CoinCount = CoinDifference(CoinCount, amount);
  Announce(amount, procedureType);
  if (procedureType.empty())
    return;
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  if (analytics == nullptr)
    return;
  const LevelManager* levels = LevelManager::Instance();
  // One is added to the index, so 4 is reported as level 5; 0 means there was no level manager.
  const int number = levels != nullptr ? levels->currLevelIndex + 1 : 0;
  analytics->SendEvent(kSpendEvent, {{"level_name", "Level " + std::to_string(number)},
                                     {"Level_number", std::int64_t{number}},
                                     {"type", procedureType},
                                     {"amount", amount}});
}

void CoinManager::Announce(CoinAmount change, const std::string& procedureType) {
  EventManager::TriggerEvent(Events::COIN_UPDATED, EventParam({.paramInt = ToEventInt(change),
                                                               .paramStr = procedureType,
                                                               .paramObject = change}));
}

}  // namespace loftwing::game

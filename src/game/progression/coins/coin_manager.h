#pragma once
// The player's coin balance: the one currency, earned by flying and spent on powerups, revives,
// challenges and prize-wheel spins. Every change goes through CoinAdd or CoinSpend with the reason
// and is announced as COIN_UPDATED; the balance persists in the save file's "coin_manager"
// section. Amounts are 64-bit and saturate at the ends of the range.

#include <string>

#include "game/framework/events/event_name.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/progression/coin_amount.h"
#include "game/services/coin_account.h"

namespace loftwing::game {

class CoinManager : public SingletonComponent<CoinManager>, public ISaveable, public CoinAccount {
 public:
  static constexpr const char* kTag = "CoinManager";
  static constexpr const char* kSaveId = "coin_manager";
  static constexpr const char* kSpendEvent = "game_spend_coin";

  // COIN_UPDATED carries the change (never the new balance): paramInt saturated to 32 bits,
  // paramObject the whole CoinAmount; paramStr the reason.
  struct Events {
    LOFTWING_EVENT(COIN_UPDATED);
  };

  void Awake() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  CoinAmount GetCoinCount() const override { return CoinCount; }
  void CoinAdd(CoinAmount amount, const std::string& procedureType) override;
  // Never refuses: callers check the balance first. A reason other than "" is reported to
  // analytics.
  void CoinSpend(CoinAmount amount, const std::string& procedureType);

  // Set on the scene object.
  CoinAmount StartWithCoins = 0;
  // May go below 0 if a caller spends without checking.
  CoinAmount CoinCount = 0;

 private:
  static void Announce(CoinAmount change, const std::string& procedureType);
};

}  // namespace loftwing::game

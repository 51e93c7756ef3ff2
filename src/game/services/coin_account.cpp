/*
 * Reads and changes the player's coin balance through the CoinAccount in the loaded scenes, looked
 * up afresh on every call so that no pointer is kept across a scene change.
 */
#include "game/services/coin_account.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace loftwing::game {
namespace {

// Null when no runtime is current, as well as when the scenes hold no account.
CoinAccount* FindCoinAccount() {
  engine::Runtime* runtime = engine::Runtime::Current();
  return runtime != nullptr ? runtime->scenes().FindFirstObjectOfType<CoinAccount>() : nullptr;
}

}  // namespace

std::int64_t CurrentCoinCount() {
  const CoinAccount* account = FindCoinAccount();
  return account != nullptr ? account->GetCoinCount() : 0;
}

bool AddToCoinAccount(std::int64_t amount, const std::string& procedureType) {
  CoinAccount* account = FindCoinAccount();
  if (account == nullptr)
    return false;
  account->CoinAdd(amount, procedureType);
  return true;
}

}  // namespace loftwing::game

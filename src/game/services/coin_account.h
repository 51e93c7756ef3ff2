#pragma once
// The player's coins, as the services see them. The coin manager sits above the services and
// answers as a CoinAccount, found in the loaded scenes; without one the count is 0 and nothing
// can be added.

#include <cstdint>
#include <string>

namespace loftwing::game {

class CoinAccount {
 public:
  virtual std::int64_t GetCoinCount() const = 0;
  virtual void CoinAdd(std::int64_t amount, const std::string& procedureType) = 0;

 protected:
  ~CoinAccount() = default;
};

std::int64_t CurrentCoinCount();
// Adds to the balance through the account's own path (events, analytics); false without one.
bool AddToCoinAccount(std::int64_t amount, const std::string& procedureType);

}  // namespace loftwing::game

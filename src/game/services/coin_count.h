#pragma once
// The player's coins, as the services report them. The coin manager sits above the services and
// answers as a CoinCountSource, found in the loaded scenes; without one the count is 0.

#include <cstdint>

namespace loftwing::game {

class CoinCountSource {
 public:
  virtual std::int64_t GetCoinCount() const = 0;

 protected:
  ~CoinCountSource() = default;
};

std::int64_t CurrentCoinCount();

}  // namespace loftwing::game

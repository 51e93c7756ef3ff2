#pragma once
// Coin amounts (prices, rewards, balances) are whole numbers held in 64 bits. They grow
// geometrically with the player's progress, so a value worked out in floating point saturates at
// the largest amount instead of wrapping into a negative one.

#include <cstdint>

namespace loftwing::game {

enum class CoinRounding { HalfToEven, Truncate };

// NaN counts as 0; values beyond the 64-bit range give its nearest end.
std::int64_t ToCoinAmount(double value, CoinRounding rounding = CoinRounding::HalfToEven);

}  // namespace loftwing::game

#pragma once
// Coin amounts (prices, rewards, balances) are whole numbers held in 64 bits. They grow
// geometrically with the player's progress, so a value worked out in floating point saturates at
// the largest amount instead of wrapping into a negative one.

#include <cstdint>

namespace loftwing::game {

using CoinAmount = std::int64_t;

enum class CoinRounding { HalfToEven, Truncate };

// NaN counts as 0; values beyond the 64-bit range give its nearest end.
std::int64_t ToCoinAmount(double value, CoinRounding rounding = CoinRounding::HalfToEven);

// Sums, differences and products of amounts that stop at the ends of the range.
std::int64_t CoinSum(std::int64_t a, std::int64_t b);
std::int64_t CoinDifference(std::int64_t a, std::int64_t b);
std::int64_t CoinProduct(std::int64_t a, std::int64_t b);
// The amount as the 32-bit integer of an event's payload, saturated.
std::int32_t ToEventInt(std::int64_t amount);

}  // namespace loftwing::game

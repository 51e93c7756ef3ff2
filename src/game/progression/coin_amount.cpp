#include "game/progression/coin_amount.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace loftwing::game {

std::int64_t ToCoinAmount(double value, CoinRounding rounding) {
  if (std::isnan(value))
    return 0;
  // The default floating-point environment rounds halves to even.
  const double whole =
      rounding == CoinRounding::HalfToEven ? std::nearbyint(value) : std::trunc(value);
  constexpr double kLimit = 9223372036854775808.0;  // 2^63, the first value past the range
  if (whole >= kLimit)
    return std::numeric_limits<std::int64_t>::max();
  if (whole < -kLimit)
    return std::numeric_limits<std::int64_t>::lowest();
  return static_cast<std::int64_t>(whole);
}

namespace {

using Limits = std::numeric_limits<std::int64_t>;

// The end of the range a result past it lies beyond: the sign of the exact result.
std::int64_t saturated(bool negative) {
  return negative ? Limits::lowest() : Limits::max();
}

}  // namespace

std::int64_t CoinSum(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  return __builtin_add_overflow(a, b, &result) ? saturated(b < 0) : result;
}

std::int64_t CoinDifference(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  return __builtin_sub_overflow(a, b, &result) ? saturated(b > 0) : result;
}

std::int64_t CoinProduct(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  return __builtin_mul_overflow(a, b, &result) ? saturated((a < 0) != (b < 0)) : result;
}

std::int32_t ToEventInt(std::int64_t amount) {
  using Int = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, Int::lowest(), Int::max()));
}

}  // namespace loftwing::game

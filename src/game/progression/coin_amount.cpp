#include "game/progression/coin_amount.h"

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

}  // namespace loftwing::game

/*
 * Turns raw 64-bit draws into floats and unbiased integers; the same seed and calls repeat the
 * sequence.
 */
#include "engine/core/random.h"

#include <limits>

namespace loftwing::engine {

float Random::Value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1.0 reachable.
  constexpr std::uint64_t kSteps = (1u << 24) - 1u;
  // Keeps the top 24 bits, 0 to 16777215.
  const std::uint64_t bits = engine_() >> 40;
  return static_cast<float>(static_cast<double>(bits) / static_cast<double>(kSteps));
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
  // An empty range draws nothing, so the sequence does not advance.
  if (max <= min)
    return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t draw = engine_();
  // The limit is a multiple of span: for span 6 the top 4 draws are rejected.
  while (draw >= limit)
    draw = engine_();
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

}  // namespace loftwing::engine

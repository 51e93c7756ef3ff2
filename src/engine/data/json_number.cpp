#include "engine/data/json_number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace loftwing::engine {

double JsonFloat(float value) {
  if (!std::isfinite(value))
    return static_cast<double>(value);
  std::array<char, 64> text{};
  const auto printed = std::to_chars(text.data(), text.data() + text.size(), value);
  double result = 0.0;
  std::from_chars(text.data(), printed.ptr, result);
  return result;
}

}  // namespace loftwing::engine

/*
 * Prints the float and parses that text back as a double; infinities and NaN skip the text and are
 * widened directly.
 */
#include "engine/data/json_number.h"

#include <cmath>

#include "engine/data/number_format.h"

namespace loftwing::engine {

double JsonFloat(float value) {
  if (!std::isfinite(value))
    return static_cast<double>(value);
  return ParseDouble(FormatFloat(value)).value_or(static_cast<double>(value));
}

}  // namespace loftwing::engine

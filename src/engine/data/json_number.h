#pragma once
// JSON files show 32-bit floats as written (0.1, not 0.10000000149011612): the float goes through
// its shortest round-trip text into the double that prints the same way.

namespace loftwing::engine {

double JsonFloat(float value);

}  // namespace loftwing::engine

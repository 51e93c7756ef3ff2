#pragma once
// Seedable random numbers: float ranges include both ends, integer ranges exclude the upper end.

#include <cstdint>
#include <random>

namespace loftwing::engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // A value in [min, max]; both ends can come up.
  float Range(float min, float max);
  // A value in [min, max); returns min when max <= min.
  int Range(int min, int max);
  // A value in [0, 1].
  float Value();

 private:
  std::mt19937_64 engine_;
};

}  // namespace loftwing::engine

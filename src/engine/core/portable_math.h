#pragma once

#include <cmath>

namespace loftwing::engine {

// Float sines and arccosines that come out the same on every platform. The float functions of
// glibc, musl (the browser) and bionic (Android) each round their last bit their own way, and one
// such bit in the flight model is enough for a replayed flight to land elsewhere. Each libm's
// double function is within one double ulp of the true value, so rounding it to float gives the
// same float everywhere but for a chance of about one in 2^28 per call.
inline float PortableSin(float radians) {
  return static_cast<float>(std::sin(static_cast<double>(radians)));
}

inline float PortableAcos(float cosine) {
  return static_cast<float>(std::acos(static_cast<double>(cosine)));
}

}  // namespace loftwing::engine

#pragma once
// Values keyed over a normalised time in [0, 1], read with linear interpolation: a particle's
// colour and size over its life, a trail's colour and width along its length.

#include <algorithm>
#include <glm/common.hpp>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/render/color.h"

namespace loftwing::engine {

template <class T>
class Keyframes {
 public:
  Keyframes() = default;
  explicit Keyframes(const T& constant) : keys_{{0.0f, constant}} {}
  Keyframes(std::initializer_list<std::pair<float, T>> keys) : keys_(keys) {
    std::sort(keys_.begin(), keys_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  bool empty() const { return keys_.empty(); }

  // Before the first key reads the first value, after the last the last; empty reads `fallback`.
  T Evaluate(float t, const T& fallback) const {
    if (keys_.empty())
      return fallback;
    if (t <= keys_.front().first)
      return keys_.front().second;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
      if (t <= keys_[i].first) {
        const auto& [t0, v0] = keys_[i - 1];
        const auto& [t1, v1] = keys_[i];
        const float span = t1 - t0;
        return span > 0.0f ? glm::mix(v0, v1, (t - t0) / span) : v1;
      }
    }
    return keys_.back().second;
  }

 private:
  std::vector<std::pair<float, T>> keys_;
};

using ColorGradient = Keyframes<Color>;
using FloatCurve = Keyframes<float>;

}  // namespace loftwing::engine

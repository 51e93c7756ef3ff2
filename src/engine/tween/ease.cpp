/*
 * Computes each ease in closed form from linear progress, answering both ends before the formulas
 * run.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace loftwing::engine {
namespace {

// The usual back overshoot (about 10 %) and its in-out variant.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

}  // namespace

float Evaluate(Ease ease, float t) {
  // Float sine and cosine can miss their ideal values slightly, so the ends are constants.
  if (t <= 0.0f)
    return 0.0f;
  if (t >= 1.0f)
    return 1.0f;
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::InBack:
      // Dips below 0 first: t = 0.2 gives about -0.046.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      // InBack mirrored, 1 - InBack(1 - t), so t = 0.8 gives about 1.046.
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
      }
      // u runs from -1 to 0 here; both halves meet at 0.5.
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
    }
  }
  return t;
}

}  // namespace loftwing::engine

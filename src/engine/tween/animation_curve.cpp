/*
 * Keeps keys sorted by time, one per time, and turns a time into a value by cubic Hermite
 * interpolation. The constructor and both factories go through AddKey, which sets up the order
 * that the binary search in Evaluate relies on. Evaluate itself changes nothing.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace loftwing::engine {

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  for (const Keyframe& key : keys)
    AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  const float span = timeEnd - timeStart;
  const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  // With equal times the second key replaces the first, leaving a constant curve at valueEnd.
  return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float time) { return k.time < time; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
    return static_cast<int>(at - keys_.begin());
  }
  return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty())
    return 0.0f;
  if (time <= keys_.front().time)
    return keys_.front().value;
  if (time >= keys_.back().time)
    return keys_.back().value;
  // Both ends have returned by now, so next has a key before it and span is above zero.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // An infinite slope would spoil the sum below, so a's value holds until b's time.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
    return a.value;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time, so span rescales them to s. Linear(0, 0, 2, 6) has slope 3; time
  // 1 gives 0 + 0.75 + 3 - 0.75 = 3.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace loftwing::engine

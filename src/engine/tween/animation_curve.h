#pragma once
// A configured curve of keyframes with in and out tangents, evaluated as one cubic Hermite segment
// between each pair of keys and held flat before the first and after the last key. Tweens ease by
// it, and configured animations (a popup's scale-in, the prize wheel's spin) are shaped by it.

#include <vector>

namespace loftwing::engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per unit of time) arriving at and leaving the key. An infinite out tangent holds
  // the key's value up to the next key (a step).
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  // A straight line between two keys, and an S-curve with flat ends between two keys.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // Inserts the key in time order and returns its index; a key at the time of an existing key
  // replaces it.
  int AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace loftwing::engine

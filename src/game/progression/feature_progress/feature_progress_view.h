#pragma once
// What draws the feature gauge: the controller tells it which feature to show and from which
// percent to which to run.

#include "engine/core/component.h"

namespace loftwing::game {

class FeatureProgressModel;

class FeatureProgressView : public engine::Component {
 public:
  // `index` is the feature's position in the list: the same position shown again changes nothing.
  virtual void SetFeatureProgress(int index, const FeatureProgressModel& model) = 0;
  // Counts from `startValue` to `endValue` percent; a completed run ends with the reveal.
  virtual void PlayProgressAnimation(int startValue, int endValue, bool completed) = 0;
  virtual void KillTheAnimation() = 0;
};

}  // namespace loftwing::game

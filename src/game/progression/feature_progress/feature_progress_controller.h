#pragma once
// Refreshes the feature gauge whenever it is shown (enabled), and on the home screen's call: the
// active feature fills towards the percent of the next level, and completes at the last level of
// its range. Without an active feature the gauge hides.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progression/feature_progress/feature_progress_view.h"

namespace loftwing::game {

class FeatureProgressController : public engine::Component {
 public:
  static constexpr const char* kTag = "FeatureProgressController";

  void OnEnable() override;
  void OnDisable() override;

  // With the level manager's count of completed levels.
  void Refresh();
  // `completedLevels` levels completed so far: the 1-based number of the last one.
  void Refresh(int completedLevels);

  // Set on the scene object: the gauge, a child of this object.
  engine::Ref<FeatureProgressView> progressUI;
};

}  // namespace loftwing::game

#pragma once
// The path between two nodes of the level map: a trail of dots from one node to the next, lit from
// the first dot as the path fills (a completed stretch is fully lit).

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Image;
class RectTransform;
}  // namespace loftwing::engine

namespace loftwing::game {

class LevelProgressLine : public engine::Component {
 public:
  static constexpr float kFillDelay = 0.3f;
  static constexpr float kFillSeconds = 0.5f;

  void SetLine(int start, int end, int curr);
  // Fills from empty, after a short wait, as the player reaches the end node.
  void SetLineProgress();
  void SetLineProgress(float amount);
  float progress() const { return progress_; }

  int startLevelIndex = 0;
  int endLevelIndex = 0;
  int currLevelIndex = 0;

  // Dots from `from` to `to` in `parent`, kept clear of the nodes at both ends.
  static LevelProgressLine& Build(engine::RectTransform& parent, glm::vec2 from, glm::vec2 to);

 private:
  std::vector<engine::Ref<engine::Image>> dots_;
  float progress_ = 0.0f;
};

}  // namespace loftwing::game

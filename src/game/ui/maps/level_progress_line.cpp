/*
 * Lays a trail of dots between two node centres and lights a share of them, counted from the
 * start. Both the immediate setting and the timed fill end in SetLineProgress(float), which stores
 * the amount and repaints every dot, so the picture and progress() agree.
 */
#include "game/ui/maps/level_progress_line.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/game_widgets.h"
#include "game/ui/maps/level_progress_item.h"

namespace loftwing::game {
namespace {

constexpr float kDotDiameter = 22.0f;
constexpr float kDotPitch = 44.0f;
constexpr engine::Color kLit = widgets::palette::kWhite;
constexpr engine::Color kUnlit(1.0f, 1.0f, 1.0f, 0.38f);

}  // namespace

// A stretch is lit once the player has passed its start: with curr 4, the line from 3 to 4 is full
// and the line from 4 to 5 is dark.
void LevelProgressLine::SetLine(int start, int end, int curr) {
  startLevelIndex = start;
  endLevelIndex = end;
  currLevelIndex = curr;
  SetLineProgress(start < curr ? 1.0f : 0.0f);
}

void LevelProgressLine::SetLineProgress() {
  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  // Ends a fill already under way, so two tweens never paint the same dots; this works because the
  // tween below names this line as its target.
  tweens.Kill(*this);
  SetLineProgress(0.0f);
  // The tween can outlive the line, so it holds a reference and checks it on each step.
  engine::Ref<LevelProgressLine> self(this);
  tweens
      .Float(0.0f, 1.0f, kFillSeconds,
             [self](float amount) {
               if (LevelProgressLine* line = self.get())
                 line->SetLineProgress(amount);
             })
      .SetDelay(kFillDelay)
      .SetTarget(*this);
}

void LevelProgressLine::SetLineProgress(float amount) {
  progress_ = std::clamp(amount, 0.0f, 1.0f);
  // Rounds to the nearest dot: with 5 dots, an amount of 0.5 gives 2.5, which lights 3.
  const auto lit =
      static_cast<std::size_t>(std::lround(progress_ * static_cast<float>(dots_.size())));
  for (std::size_t i = 0; i < dots_.size(); ++i) {
    if (engine::Image* dot = dots_[i].get())
      dot->color = i < lit ? kLit : kUnlit;
  }
}

LevelProgressLine& LevelProgressLine::Build(engine::RectTransform& parent, glm::vec2 from,
                                            glm::vec2 to) {
  engine::RectTransform& root = widgets::Box(parent, "levelLine", {0.0f, 0.0f}, {0.0f, 0.0f});
  auto& line = root.gameObject().AddComponent<LevelProgressLine>();
  // The first dot's centre lies 97 from the node's centre, so its near edge is 11 beyond the disc.
  const float clear = LevelProgressItem::kDiameter / 2.0f + kDotDiameter;
  const float length = glm::length(to - from);
  const float span = length - 2.0f * clear;
  // A length of 250 leaves a span of 56, hence 2 dots, at 97 and 153. A span too short for two
  // dots, or negative, gives a single dot at the midpoint.
  const int count = std::max(1, static_cast<int>(span / kDotPitch) + 1);
  // Two equal points have no direction, so straight up stands in and the division by zero is
  // avoided.
  const glm::vec2 direction = length > 0.0f ? (to - from) / length : glm::vec2(0.0f, 1.0f);
  for (int i = 0; i < count; ++i) {
    const float along = count == 1
                            ? length / 2.0f
                            : clear + span * static_cast<float>(i) / static_cast<float>(count - 1);
    line.dots_.emplace_back(&widgets::Decor(root, "dot", from + direction * along,
                                            glm::vec2(kDotDiameter), kUnlit, kDotDiameter / 2.0f));
  }
  line.SetLineProgress(0.0f);
  return line;
}

}  // namespace loftwing::game

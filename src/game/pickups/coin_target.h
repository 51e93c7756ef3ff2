#pragma once
// Where a taken coin flies: the top bar's coin counter, seen in the world. Each frame it puts its
// object `depth` metres in front of the main camera, behind the counter's place on the screen, so a
// coin flying to it ends on the counter however the camera moves. Without a counter (a scene with
// no top bar) it stands behind the screen's top-right corner.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class CoinTarget : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;

  // The counter's rectangle; the top bar's coin counter when not set.
  engine::Ref<engine::GameObject> counter;
  float depth = 4.0f;
  // Share of the screen (from the bottom-left) used when there is no counter.
  glm::vec2 fallbackPoint{0.85f, 0.94f};
};

}  // namespace loftwing::game

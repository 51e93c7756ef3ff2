#pragma once
// Draws the sling's two elastic bands: each frame each band object is stretched from its post's
// tip to the pull point.

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class SlingBands : public engine::Component {
 public:
  // The bands' meshes are unit long along z; the tips are where they are tied.
  std::array<engine::Ref<engine::GameObject>, 2> bands;
  std::array<engine::Ref<engine::GameObject>, 2> postTips;
  engine::Ref<engine::GameObject> pullPoint;
  float thickness = 0.07f;

  void LateUpdate() override;
};

}  // namespace loftwing::game

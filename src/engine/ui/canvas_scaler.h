#pragma once
// Sizes a canvas for the screen it is shown on: layouts are made for a reference resolution (the
// game's portrait 1080x1920) and scaled to the real screen, matching its width, its height, or a
// blend of the two.

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace loftwing::engine {

class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution = kReferenceResolution;
  // 0 follows the screen's width, 1 its height; in between blends the two on a log scale.
  float matchWidthOrHeight = 0.0f;
  // The scale of ConstantPixelSize.
  float scaleFactor = 1.0f;

  // Canvas units to screen pixels for a screen of `screenSize` pixels.
  float ScaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace loftwing::engine

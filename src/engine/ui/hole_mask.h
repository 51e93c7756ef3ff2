#pragma once
// A dim layer over its rectangle with a hole cut around a target: drawn everywhere but the hole
// and hit by the pointer everywhere but the hole, so that a touch in the hole reaches what lies
// below it (the control a tutorial points at) while the rest of the screen is held back.

#include <optional>

#include "engine/render/painter_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace loftwing::engine {

class HoleMask final : public Graphic {
 public:
  // Local units left around the target, on every side.
  float padding = 24.0f;

  // Cuts the hole around bounds given in world space (screen pixels for screen canvases); the
  // mask's rectangle keeps the hole where it was cut if the mask moves later.
  void CutAround(const PaintRect& worldBounds);
  // The whole rectangle dim again.
  void ClearHole() { hole_.reset(); }
  // In the mask's local space, padding included; empty without a hole.
  const std::optional<Rect>& hole() const { return hole_; }

  void Draw(const GraphicPaint& paint) override;
  bool HitLocal(glm::vec2 localPoint) const override;

 private:
  std::optional<Rect> hole_;
};

}  // namespace loftwing::engine

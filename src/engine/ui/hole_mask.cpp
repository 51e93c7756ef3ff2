/*
 * Keeps the hole as a rectangle in the mask's own space, which drawing and hit testing both read,
 * so the gap that shows is the gap that lets the pointer through.
 */
#include "engine/ui/hole_mask.h"

#include <glm/common.hpp>

#include "engine/ui/rect_transform.h"

namespace loftwing::engine {

void HoleMask::CutAround(const PaintRect& worldBounds) {
  RectTransform* rect = rectTransform();
  if (rect == nullptr)
    return;
  const glm::vec2 a = rect->WorldToLocal(worldBounds.min);
  const glm::vec2 b = rect->WorldToLocal(worldBounds.max);
  // Conversion can swap the corners' order on an axis, so they are sorted before padding: 100 to
  // 200 padded by 24 becomes 76 to 224.
  const glm::vec2 low = glm::min(a, b) - glm::vec2(padding);
  const glm::vec2 high = glm::max(a, b) + glm::vec2(padding);
  hole_ = Rect{low, high - low};
}

void HoleMask::Draw(const GraphicPaint& paint) {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr)
    return;
  const Rect area = rect->rect();
  const Color dim = paintColor(paint.alpha);
  if (!hole_) {
    paint.painter.FillRect({area.min(), area.max()}, dim);
    return;
  }
  // Four bands around the hole, the hole clamped to the rectangle.
  const glm::vec2 low = glm::clamp(hole_->min(), area.min(), area.max());
  const glm::vec2 high = glm::clamp(hole_->max(), area.min(), area.max());
  // The first two bands span the full width and the others only the hole's height; an overlap
  // would blend a translucent dim twice.
  const PaintRect bands[] = {
      {area.min(), {area.max().x, low.y}},
      {{area.min().x, high.y}, area.max()},
      {{area.min().x, low.y}, {low.x, high.y}},
      {{high.x, low.y}, {area.max().x, high.y}},
  };
  for (const PaintRect& band : bands) {
    // A hole touching or past an edge leaves empty bands.
    if (band.width() > 0.0f && band.height() > 0.0f)
      paint.painter.FillRect(band, dim);
  }
}

bool HoleMask::HitLocal(glm::vec2 localPoint) const {
  return Graphic::HitLocal(localPoint) && !(hole_ && hole_->Contains(localPoint));
}

}  // namespace loftwing::engine

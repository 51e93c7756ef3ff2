/*
 * Paints either a flat shape or a sprite draw, both in the rectangle's local space and with the
 * same tinted colour.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_cache.h"

namespace loftwing::engine {

void Image::Draw(const GraphicPaint& paint) {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr)
    return;
  const Rect local = rect->rect();
  const PaintRect area{local.min(), local.max()};
  const Color tinted = paintColor(paint.alpha);
  const ImageId image = paint.sprites.Get(paint.painter, sprite);
  // Only simple images take the shape path; a filled one goes to DrawImage even without an image,
  // so its corner radius plays no part.
  if (type == Type::Simple && !image) {
    if (cornerRadius > 0.0f) {
      paint.painter.FillRoundedRect(area, cornerRadius, tinted);
    } else {
      paint.painter.FillRect(area, tinted);
    }
    return;
  }
  ImageDraw draw;
  draw.rect = area;
  draw.image = image;
  draw.tint = tinted;
  if (type == Type::Filled) {
    draw.fill = {fillMethod, std::clamp(fillAmount, 0.0f, 1.0f), fillOrigin, fillClockwise};
  }
  paint.painter.DrawImage(draw);
}

}  // namespace loftwing::engine

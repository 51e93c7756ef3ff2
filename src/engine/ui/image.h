#pragma once
// A picture or a plain shape in the rectangle: the sprite (a PNG resource path) tinted by the
// colour, or without a sprite a flat, optionally rounded, rectangle of the colour. Filled images
// show part of themselves, for progress bars and timers.

#include <string>

#include "engine/render/painter_2d.h"
#include "engine/ui/graphic.h"

namespace loftwing::engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  std::string sprite;
  // Rounded corners of a shape without a sprite, in canvas units.
  float cornerRadius = 0.0f;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  int fillOrigin = 0;  // as ImageFill in painter_2d.h
  bool fillClockwise = true;

  void Draw(const GraphicPaint& paint) override;
};

}  // namespace loftwing::engine

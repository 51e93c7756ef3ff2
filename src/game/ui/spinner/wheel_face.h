#pragma once
// The prize wheel's face: coloured slices of a disc, each centred where its slice's label sits,
// drawn as radial wipes of a smooth disc the face makes once per painter.

#include <vector>

#include "engine/render/color.h"
#include "engine/render/painter_2d.h"
#include "engine/ui/graphic.h"

namespace loftwing::game {

class WheelFace final : public engine::Graphic {
 public:
  struct Slice {
    // Degrees clockwise from the top of the unturned wheel.
    float from = 0.0f;
    float sweep = 0.0f;
    engine::Color color{1.0f};
  };

  std::vector<Slice> slices;

  void Draw(const engine::GraphicPaint& paint) override;

 private:
  engine::ImageId Disc(engine::Painter2D& painter);

  engine::Painter2D* discPainter_ = nullptr;
  engine::ImageId disc_;
};

}  // namespace loftwing::game

#pragma once
// A small software canvas for the app icons: triangles with a depth buffer over a painted
// background, drawn at a multiple of the icon's size and averaged down, so edges come out smooth.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/color.h"

namespace loftwing::tools {

class IconCanvas {
 public:
  // `size` pixels square, each averaged from `samples` x `samples` drawn ones.
  IconCanvas(int size, int samples);

  int drawnSize() const { return drawn_; }
  // Every drawn pixel set by `paint` (x, y in 0..1 from the top-left corner; colour with alpha).
  template <typename Paint>
  void Fill(Paint paint) {
    for (int y = 0; y < drawn_; ++y)
      for (int x = 0; x < drawn_; ++x)
        pixels_[Index(x, y)] = paint((x + 0.5f) / drawn_, (y + 0.5f) / drawn_);
  }
  // Blends `color` over every drawn pixel within the ellipse (centre and radii in 0..1).
  void Ellipse(glm::vec2 centre, glm::vec2 radii, const engine::Color& color);
  // A flat triangle: x, y in drawn pixels from the top-left corner, z nearer when larger.
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                const engine::Color& color);
  // Pixels outside a rounded square of corner radius `radius` (0..0.5) become transparent.
  void RoundCorners(float radius);

  // RGBA8 rows from the top, averaged down to the icon's size.
  std::vector<std::uint8_t> Resolve() const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(drawn_) +
           static_cast<std::size_t>(x);
  }

  int size_;
  int samples_;
  int drawn_;
  std::vector<engine::Color> pixels_;
  std::vector<float> depth_;
};

}  // namespace loftwing::tools

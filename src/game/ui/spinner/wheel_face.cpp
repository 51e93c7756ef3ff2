/*
 * Paints the wheel from one white disc image, drawn once per slice: each draw is wiped to the
 * slice's sweep, tinted with its colour and turned to its start angle. Disc makes the image on the
 * first draw and makes it again only when a different painter comes along, so later frames just
 * push a turn, draw and pop.
 */
#include "game/ui/spinner/wheel_face.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include "engine/ui/rect_transform.h"

namespace loftwing::game {
namespace {

constexpr int kDiscPixels = 512;

// A white disc filling the image, its rim smoothed over one pixel.
std::vector<std::uint8_t> DiscPixels() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kDiscPixels * kDiscPixels) * 4, 255);
  const float radius = kDiscPixels * 0.5f;
  for (int y = 0; y < kDiscPixels; ++y) {
    for (int x = 0; x < kDiscPixels; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - radius;
      const float dy = static_cast<float>(y) + 0.5f - radius;
      const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Only alpha varies while red, green and blue stay 255, so the rim takes the slice's tint
      // without darkening. With a radius of 256, a pixel centre 255.5 from the middle gets
      // coverage 0.5 and alpha 127.
      rgba[static_cast<std::size_t>(y * kDiscPixels + x) * 4 + 3] =
          static_cast<std::uint8_t>(coverage * 255.0f);
    }
  }
  return rgba;
}

// Turns the drawing clockwise by `degrees` about `centre`.
glm::mat3 TurnAbout(glm::vec2 centre, float degrees) {
  // The angle is negated because a positive one turns anticlockwise with y up: at 90 degrees c is
  // 0 and s is -1, which takes (0, 1) to (1, 0), from top to right.
  const float radians = -degrees * glm::pi<float>() / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  glm::mat3 turn(1.0f);
  turn[0] = {c, s, 0.0f};
  turn[1] = {-s, c, 0.0f};
  // The offset is the centre minus the turned centre, which leaves the centre itself in place.
  turn[2] = {centre.x - c * centre.x + s * centre.y, centre.y - s * centre.x - c * centre.y, 1.0f};
  return turn;
}

}  // namespace

engine::ImageId WheelFace::Disc(engine::Painter2D& painter) {
  if (discPainter_ != &painter) {
    discPainter_ = &painter;
    disc_ = painter.CreateImage(kDiscPixels, kDiscPixels, DiscPixels());
  }
  return disc_;
}

void WheelFace::Draw(const engine::GraphicPaint& paint) {
  const engine::RectTransform* rect = rectTransform();
  if (rect == nullptr)
    return;
  const engine::Rect area = rect->rect();
  const glm::vec2 centre = (area.min() + area.max()) * 0.5f;
  engine::ImageDraw draw;
  draw.rect = {area.min(), area.max()};
  draw.image = Disc(paint.painter);
  // A slice from 45 with a sweep of 90 fills 0.25 of the disc and, once turned, covers 45 to 135
  // degrees. The tint is set afresh per slice, so paint.alpha is not multiplied in twice.
  for (const Slice& slice : slices) {
    draw.tint = slice.color * tint;
    draw.tint.a *= paint.alpha;
    // A clockwise wipe from the top, turned to start where the slice starts.
    draw.fill = {engine::FillMethod::Radial360, slice.sweep / 360.0f, 2, true};
    paint.painter.PushTransform(TurnAbout(centre, slice.from));
    paint.painter.DrawImage(draw);
    paint.painter.PopTransform();
  }
}

}  // namespace loftwing::game

/*
 * Colours and depths live in two arrays of drawn pixels, `samples` times finer than the icon in
 * each direction. Fill-based painting replaces colours without touching the depths, while
 * triangles test and update both. Paint the background first, then the triangles, then cut the
 * corners, since anything drawn later would cover the cut again. Resolve reads the colours and
 * changes nothing.
 */
#include "icon_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace loftwing::tools {
namespace {

// Colours are not premultiplied, so the weighted sum is divided by the combined alpha: 0.5 over
// 0.5 gives 0.75. Two fully transparent colours return early, which avoids dividing by zero.
engine::Color Over(const engine::Color& top, const engine::Color& under) {
  const float alpha = top.a + under.a * (1.0f - top.a);
  if (alpha <= 0.0f)
    return {0.0f, 0.0f, 0.0f, 0.0f};
  auto mix = [&](float a, float b) { return (a * top.a + b * under.a * (1.0f - top.a)) / alpha; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), alpha};
}

// Twice the signed area of a, b, p: zero on the line through a and b, with opposite signs on its
// two sides.
float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

// Each initialiser uses members set before it, so the declaration order matters. Depths start at
// minus infinity, so the first finite z at a pixel passes.
IconCanvas::IconCanvas(int size, int samples)
    : size_(size),
      samples_(samples),
      drawn_(size * samples),
      pixels_(static_cast<std::size_t>(drawn_) * static_cast<std::size_t>(drawn_)),
      depth_(pixels_.size(), -std::numeric_limits<float>::infinity()) {}

void IconCanvas::Ellipse(glm::vec2 centre, glm::vec2 radii, const engine::Color& color) {
  Fill([&, this](float x, float y) {
    const glm::vec2 d = (glm::vec2(x, y) - centre) / radii;
    // Fill passes pixel centres, (i + 0.5) / drawn_, so scaling back and truncating recovers i
    // with half a pixel to spare for rounding.
    const auto at = Index(static_cast<int>(x * drawn_), static_cast<int>(y * drawn_));
    return glm::dot(d, d) <= 1.0f ? Over(color, pixels_[at]) : pixels_[at];
  });
}

void IconCanvas::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                          const engine::Color& color) {
  const glm::vec2 pa(a), pb(b), pc(c);
  const float area = Edge(pa, pb, pc);
  // A triangle seen edge-on covers nothing and would make the divisions below blow up.
  if (std::abs(area) < 1e-6f)
    return;
  const int minX = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int maxX = std::min(drawn_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int minY = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int maxY = std::min(drawn_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Dividing by the signed area makes the weights positive inside for either winding, so no
      // triangle is culled by its facing.
      const float wa = Edge(pb, pc, p) / area;
      const float wb = Edge(pc, pa, p) / area;
      const float wc = 1.0f - wa - wb;
      if (wa < 0.0f || wb < 0.0f || wc < 0.0f)
        continue;
      const float z = wa * a.z + wb * b.z + wc * c.z;
      const std::size_t at = Index(x, y);
      // At equal depth the triangle drawn first stays.
      if (z <= depth_[at])
        continue;
      depth_[at] = z;
      pixels_[at] = Over(color, pixels_[at]);
    }
  }
}

void IconCanvas::RoundCorners(float radius) {
  Fill([&, this](float x, float y) {
    // The nearest point of the inner square: with radius 0.2, (0.05, 0.05) clamps to (0.2, 0.2),
    // about 0.21 away, and is cleared.
    const glm::vec2 inner =
        glm::clamp(glm::vec2(x, y), glm::vec2(radius), glm::vec2(1.0f - radius));
    const auto at = Index(static_cast<int>(x * drawn_), static_cast<int>(y * drawn_));
    return glm::distance(glm::vec2(x, y), inner) <= radius ? pixels_[at]
                                                           : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  });
}

std::vector<std::uint8_t> IconCanvas::Resolve() const {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_) *
                                 4);
  const float count = static_cast<float>(samples_ * samples_);
  auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      // Colours averaged by their alpha, so transparent samples do not darken an edge.
      glm::vec4 sum(0.0f);
      for (int sy = 0; sy < samples_; ++sy) {
        for (int sx = 0; sx < samples_; ++sx) {
          const engine::Color& c = pixels_[Index(x * samples_ + sx, y * samples_ + sy)];
          sum += glm::vec4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        }
      }
      const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) +
                              static_cast<std::size_t>(x)) *
                             4;
      // Alpha is averaged over all samples but colour only by coverage: 8 opaque red samples of 16
      // give red 255 and alpha 128.
      const float alpha = sum.a / count;
      const glm::vec3 color = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
      rgba[at] = byte(color.r);
      rgba[at + 1] = byte(color.g);
      rgba[at + 2] = byte(color.b);
      rgba[at + 3] = byte(alpha);
    }
  }
  return rgba;
}

}  // namespace loftwing::tools

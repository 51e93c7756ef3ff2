#pragma once
// Colours are straight (not premultiplied) RGBA in [0, 1], in the same gamma space as the screen.

#include <cstdint>
#include <glm/vec4.hpp>

namespace loftwing::engine {

using Color = glm::vec4;

// 0xRRGGBB as written in the style guide, with an alpha in [0, 1].
constexpr Color HexColor(std::uint32_t rgb, float alpha = 1.0f) {
  return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
               static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
               static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

}  // namespace loftwing::engine

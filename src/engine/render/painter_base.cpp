/*
 * Keeps the drawing state and the image table that painter backends build on. Clips, opacities and
 * transforms are stacks whose top already combines everything pushed below it, so reading the
 * current state takes one lookup. Text calls go to the layout, which draws on the same font
 * library as the name lookup. Loaded files are decoded and flipped, then take the same path as raw
 * pixels, ending in the backend's OnImageCreated.
 */
#include "engine/render/painter_base.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace loftwing::engine {

// The layout is built from the font library, so fonts_ has to stay declared before layout_ in the
// class.
PainterBase::PainterBase(const Resources& resources)
    : resources_(resources), fonts_(resources), layout_(fonts_) {}

PainterBase::~PainterBase() = default;

glm::vec2 PainterBase::MeasureText(std::span<const TextSpan> spans, const TextStyle& style,
                                   float maxWidth) {
  return layout_.Measure(spans, style, maxWidth);
}

float PainterBase::LineHeight(FontId font, float size) {
  return layout_.LineHeight(font, size);
}

FontId PainterBase::FindFont(std::string_view name) {
  return fonts_.Find(name);
}

void PainterBase::PushClipRect(const PaintRect& rect) {
  PaintRect narrowed = rect;
  if (!clips_.empty()) {
    narrowed.min = glm::max(rect.min, clips_.back().min);
    // The outer max keeps the rectangle from turning inside out when the two do not overlap.
    // Pushing x 150 to 200 inside 0 to 100 gives min 150 and max 150, an empty clip, not a
    // negative width.
    narrowed.max = glm::max(narrowed.min, glm::min(rect.max, clips_.back().max));
  }
  clips_.push_back(narrowed);
}

void PainterBase::PopClipRect() {
  LW_ASSERT(!clips_.empty(), "PopClipRect without a matching PushClipRect");
  if (!clips_.empty())
    clips_.pop_back();
}

void PainterBase::PushOpacity(float opacity) {
  opacities_.push_back(opacities_.back() * std::clamp(opacity, 0.0f, 1.0f));
}

void PainterBase::PopOpacity() {
  LW_ASSERT(opacities_.size() > 1, "PopOpacity without a matching PushOpacity");
  // The bottom entry, full opacity, is never popped, because opacity() and PushOpacity read back()
  // without a check.
  if (opacities_.size() > 1)
    opacities_.pop_back();
}

void PainterBase::PushTransform(const glm::mat3& transform) {
  // The new transform goes on the right, so it acts on coordinates first and the enclosing ones
  // follow.
  transforms_.push_back(transforms_.back() * transform);
}

void PainterBase::PopTransform() {
  LW_ASSERT(transforms_.size() > 1, "PopTransform without a matching PushTransform");
  if (transforms_.size() > 1)
    transforms_.pop_back();
}

void PainterBase::ResetState() {
  clips_.clear();
  // Shrinking to one entry keeps the base value that the constructor put there.
  opacities_.resize(1);
  transforms_.resize(1);
  layout_.EndFrame();
}

PaintRect PainterBase::clip() const {
  if (clips_.empty())
    return {{0.0f, 0.0f}, canvasSize_};
  return clips_.back();
}

float PainterBase::transformScale() const {
  const glm::mat3& m = transforms_.back();
  // The square root of the determinant's size is the geometric mean of the two axis scales: 2 by 8
  // gives 4. Rotation leaves it unchanged, and the absolute value allows for mirroring.
  return std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
}

ImageId PainterBase::CreateImage(int width, int height, std::span<const std::uint8_t> rgba) {
  const auto needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (width <= 0 || height <= 0 || rgba.size() < needed) {
    Log::Error("CreateImage: " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
               std::to_string(needed) + " bytes of RGBA, got " + std::to_string(rgba.size()));
    return {};
  }
  imageSizes_.emplace_back(width, height);
  // The id is the table size after the append, so the first image gets 1 and 0 stays free to mean
  // none. The size is stored before the backend is told, so ImageSize already answers inside
  // OnImageCreated.
  const ImageId id{static_cast<std::uint32_t>(imageSizes_.size())};
  OnImageCreated(id, width, height, rgba.first(needed));
  return id;
}

ImageId PainterBase::LoadImage(std::string_view resourcePath) {
  const auto file = resources_.Resolve(resourcePath);
  if (!file) {
    Log::Error("Image \"" + std::string(resourcePath) + "\" not found in the assets");
    return {};
  }
  std::ifstream stream(*file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)),
                                         std::istreambuf_iterator<char>());
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 makes the decoder return RGBA whatever the file holds, so channels is not used for
  // the row size.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
  if (pixels == nullptr) {
    Log::Error("Image \"" + std::string(resourcePath) +
               "\" could not be decoded: " + stbi_failure_reason());
    return {};
  }
  // Files store the top row first; the painter's images start at the bottom row.
  const auto row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // With a height of 3, output row 0 is copied from decoded row 2 and row 2 from row 0.
    std::copy_n(pixels + static_cast<std::size_t>(height - 1 - y) * row, row,
                flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  }
  stbi_image_free(pixels);
  return CreateImage(width, height, flipped);
}

glm::ivec2 PainterBase::ImageSize(ImageId image) const {
  if (image.value == 0 || image.value > imageSizes_.size())
    return {0, 0};
  return imageSizes_[image.value - 1];
}

std::optional<char32_t> PainterBase::FirstMissingGlyph(FontId font, std::string_view text) {
  const FontId face = font.value != 0 ? font : FindFont(fonts::kBody);
  std::size_t at = 0;
  while (at < text.size()) {
    const char32_t codepoint = NextCodepoint(text, at);
    // This range is the private-use area that holds the icons.
    const bool icon = codepoint >= 0xE000 && codepoint <= 0xF8FF;
    if (codepoint < 0x20 || icon)
      continue;
    const FontLibrary::Resolved resolved = fonts_.Resolve(face, codepoint);
    // Glyph 0 means no glyph was found; a different font means a fallback supplied it, which also
    // counts as missing from this face.
    if (resolved.glyph == 0 || resolved.font != face)
      return codepoint;
  }
  return std::nullopt;
}

}  // namespace loftwing::engine

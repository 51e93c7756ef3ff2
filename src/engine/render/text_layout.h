#pragma once
// Lays rich text out into glyph positions: UTF-8 decoding, font fallback, kerning, wrapping at
// spaces, explicit line breaks and alignment in a rectangle. Shared by every painter, so that what
// the recording painter measures in tests is what the screen shows. A text drawn again with the
// same shape inputs is placed from its cached shape (shaped_text_cache.h) instead of being shaped
// anew.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/painter_2d.h"
#include "engine/render/shaped_text_cache.h"

namespace loftwing::engine {

struct LaidGlyph {
  Font* face = nullptr;
  int glyph = 0;
  glm::vec2 pen{0.0f};  // position on the baseline, in the rectangle's space (y up)
  float scale = 0.0f;   // font units to pixels
  Color color{1.0f};
};

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& i);

class TextLayout {
 public:
  explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

  // Fills glyphs() with the text placed inside rect; returns the laid-out size.
  glm::vec2 Layout(std::span<const TextSpan> spans, const TextStyle& style, const PaintRect& rect);
  glm::vec2 Measure(std::span<const TextSpan> spans, const TextStyle& style, float maxWidth);
  float LineHeight(FontId font, float size);

  const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }

  // Ends a frame of drawing: shapes no text used during it are forgotten.
  void EndFrame() { shapes_.EndFrame(); }
  // How many times a text was shaped from scratch so far.
  std::uint64_t shapeCount() const { return shapes_.misses(); }

 private:
  const ShapedText& Shaped(std::span<const TextSpan> spans, const TextStyle& style, float maxWidth);
  void Shape(std::span<const TextSpan> spans, const TextStyle& style, ShapedText& out);
  static void BreakLines(const TextStyle& style, float maxWidth, ShapedText& text);
  static glm::vec2 Size(const ShapedText& text, const TextStyle& style);

  FontLibrary& fonts_;
  ShapedTextCache shapes_;
  std::vector<LaidGlyph> glyphs_;
};

}  // namespace loftwing::engine

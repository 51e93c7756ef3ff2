#pragma once
// Lays rich text out into glyph positions: UTF-8 decoding, font fallback, kerning, wrapping at
// spaces, explicit line breaks and alignment in a rectangle. Shared by every painter, so that what
// the recording painter measures in tests is what the screen shows.

#include <span>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/painter_2d.h"

namespace loftwing::engine {

struct LaidGlyph {
  Font* face = nullptr;
  int glyph = 0;
  glm::vec2 pen{0.0f};  // position on the baseline, in the rectangle's space (y up)
  float scale = 0.0f;   // font units to pixels
  Color color{1.0f};
};

class TextLayout {
 public:
  explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

  // Fills glyphs() with the text placed inside rect; returns the laid-out size.
  glm::vec2 Layout(std::span<const TextSpan> spans, const TextStyle& style, const PaintRect& rect);
  glm::vec2 Measure(std::span<const TextSpan> spans, const TextStyle& style, float maxWidth);
  float LineHeight(FontId font, float size);

  const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }

 private:
  struct Char {
    char32_t codepoint;
    Font* face;
    int glyph;
    float advance;  // pixels, kerning with the next character included
    Color color;
  };
  struct Line {
    std::size_t begin;
    std::size_t end;  // one past the last character drawn
    float width;
  };

  void Shape(std::span<const TextSpan> spans, const TextStyle& style);
  void BreakLines(const TextStyle& style, float maxWidth);
  glm::vec2 Size(const TextStyle& style) const;

  FontLibrary& fonts_;
  std::vector<Char> chars_;
  std::vector<Line> lines_;
  std::vector<LaidGlyph> glyphs_;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineHeight_ = 0.0f;
};

}  // namespace loftwing::engine

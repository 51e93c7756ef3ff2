/*
 * Turns styled spans into placed glyphs in two stages. Shaped asks the cache for the text's shape
 * and, on a miss, runs Shape (decoding, fonts, advances, kerning) and then BreakLines, which needs
 * the final advances. Layout places the shape in a rectangle with the current colours and
 * alignment, while Measure stops at its size. Positions are in pixels with y up, so the baseline
 * moves down by subtraction.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace loftwing::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

char32_t NextCodepoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  // The caller must make sure that i is inside the text. At least this one byte is consumed, so
  // decoding loops always advance.
  const unsigned char lead = byte(i++);
  if (lead < 0x80)
    return lead;
  int extra = 0;
  char32_t codepoint = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    codepoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    codepoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    codepoint = lead & 0x07;
  } else {
    return kReplacement;
  }
  // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 x 64 + 0x29 = U+00E9. A
  // byte that does not continue the sequence is left unread, so C3 41 gives U+FFFD and then the
  // letter A.
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
      return kReplacement;
    codepoint = (codepoint << 6) | (byte(i++) & 0x3F);
  }
  return codepoint;
}

namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

}  // namespace

const ShapedText& TextLayout::Shaped(std::span<const TextSpan> spans, const TextStyle& style,
                                     float maxWidth) {
  // The returned reference points into the cache. It outlasts rehashing, but EndFrame may drop its
  // entry, and a later request with the same hash may overwrite it.
  const ShapedTextCache::Slot slot =
      shapes_.Acquire({spans, style.font, style.size, style.wrap, maxWidth});
  if (slot.fresh) {
    Shape(spans, style, slot.text);
    BreakLines(style, maxWidth, slot.text);
  }
  return slot.text;
}

void TextLayout::Shape(std::span<const TextSpan> spans, const TextStyle& style, ShapedText& out) {
  std::vector<ShapedChar>& chars = out.chars;
  chars.clear();
  Font* main = fonts_.Get(style.font);
  // Without any font the text still takes room, so layouts keep their shape.
  const float fallbackAdvance = style.size * 0.5f;
  if (main != nullptr) {
    const float scale = main->ScaleForSize(style.size);
    out.ascent = main->ascent() * scale;
    out.descent = main->descent() * scale;
    out.lineHeight = (main->ascent() - main->descent() + main->lineGap()) * scale;
  } else {
    // Descent is negative, below the baseline. At size 20 these give 16, -4 and a line height of
    // 24, the same 1.2 ratio LineHeight falls back to.
    out.ascent = style.size * 0.8f;
    out.descent = -style.size * 0.2f;
    out.lineHeight = style.size * 1.2f;
  }
  for (std::size_t spanIndex = 0; spanIndex < spans.size(); ++spanIndex) {
    const std::string_view text = spans[spanIndex].text;
    for (std::size_t i = 0; i < text.size();) {
      const char32_t codepoint = NextCodepoint(text, i);
      if (codepoint == U'\r')
        continue;
      const FontLibrary::Resolved resolved = fonts_.Resolve(style.font, codepoint);
      float advance = fallbackAdvance;
      float scale = 0.0f;
      if (resolved.face != nullptr) {
        scale = resolved.face->ScaleForSize(style.size);
        advance = resolved.face->Advance(resolved.glyph) * scale;
      }
      // The newline stays in the list for BreakLines to find, but takes no width.
      if (codepoint == U'\n')
        advance = 0.0f;
      chars.push_back({codepoint, resolved.face, resolved.glyph, advance, scale,
                       static_cast<std::uint32_t>(spanIndex)});
    }
  }
  // Kerning comes second because it needs the next character's glyph. Pairs from different faces
  // get none; a span boundary does not matter, so recolouring part of a word keeps its spacing.
  for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
    ShapedChar& a = chars[i];
    const ShapedChar& b = chars[i + 1];
    if (a.face != nullptr && a.face == b.face)
      a.advance += a.face->Kerning(a.glyph, b.glyph) * a.scale;
  }
}

void TextLayout::BreakLines(const TextStyle& style, float maxWidth, ShapedText& text) {
  const std::vector<ShapedChar>& chars = text.chars;
  std::vector<ShapedLine>& lines = text.lines;
  lines.clear();
  std::size_t begin = 0;
  // The <= gives an empty text one empty line, and a text ending in a newline an empty last line.
  // A `next` of chars.size() + 1 means that nothing follows.
  while (begin <= chars.size()) {
    float width = 0.0f;
    std::size_t breakAt = chars.size();   // where the line ends
    std::size_t next = chars.size() + 1;  // where the next line starts
    std::size_t lastSpace = chars.size();
    for (std::size_t i = begin; i < chars.size(); ++i) {
      const ShapedChar& c = chars[i];
      if (c.codepoint == U'\n') {
        breakAt = i;
        next = i + 1;
        break;
      }
      if (IsSpace(c.codepoint))
        lastSpace = i;
      // With 10-pixel characters and a maxWidth of 35, "aa bb" reaches 40 at the first b and
      // breaks at the space: "aa", 20 wide, then "bb". A word with no space before it on the line
      // runs over the width instead of being split, and a space as the line's first character is
      // no break point, as that would leave an empty line.
      if (style.wrap && !IsSpace(c.codepoint) && width + c.advance > maxWidth &&
          lastSpace != chars.size() && lastSpace > begin) {
        breakAt = lastSpace;
        next = lastSpace + 1;
        break;
      }
      width += c.advance;
    }
    // Trailing spaces take no room at the end of a line.
    std::size_t end = breakAt;
    while (end > begin && IsSpace(chars[end - 1].codepoint))
      --end;
    // Summed again, since `width` may include the trimmed spaces and the part of a word that moved
    // to the next line.
    float drawn = 0.0f;
    for (std::size_t i = begin; i < end; ++i)
      drawn += chars[i].advance;
    lines.push_back({begin, end, drawn});
    if (next > chars.size())
      break;
    begin = next;
  }
}

glm::vec2 TextLayout::Size(const ShapedText& text, const TextStyle& style) {
  float width = 0.0f;
  for (const ShapedLine& line : text.lines)
    width = std::max(width, line.width);
  const float lines = static_cast<float>(text.lines.size());
  const float height =
      text.ascent - text.descent + (lines - 1.0f) * text.lineHeight * style.lineSpacing;
  return {width, height};
}

glm::vec2 TextLayout::Measure(std::span<const TextSpan> spans, const TextStyle& style,
                              float maxWidth) {
  return Size(Shaped(spans, style, maxWidth), style);
}

glm::vec2 TextLayout::Layout(std::span<const TextSpan> spans, const TextStyle& style,
                             const PaintRect& rect) {
  const ShapedText& text = Shaped(spans, style, rect.width());
  const glm::vec2 size = Size(text, style);
  glyphs_.clear();
  float top = rect.max.y;
  switch (style.verticalAlign) {
    case TextVerticalAlign::Top:
      break;
    case TextVerticalAlign::Middle:
      // Half the spare height goes above the text: 68 in a 100-high rectangle starts 16 below its
      // top. A text taller than the rectangle sticks out equally at both ends.
      top = rect.max.y - (rect.height() - size.y) * 0.5f;
      break;
    case TextVerticalAlign::Bottom:
      top = rect.min.y + size.y;
      break;
  }
  float baseline = top - text.ascent;
  for (const ShapedLine& line : text.lines) {
    float x = rect.min.x;
    if (style.align == TextAlign::Center)
      x += (rect.width() - line.width) * 0.5f;
    if (style.align == TextAlign::Right)
      x += rect.width() - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const ShapedChar& c = text.chars[i];
      // Characters without a face, with glyph 0 or that are spaces draw nothing but still move the
      // pen. The colour comes from this call's spans, not the cached shape; the cache matches the
      // span count, so the index is valid.
      if (c.face != nullptr && c.glyph != 0 && !IsSpace(c.codepoint))
        glyphs_.push_back({c.face, c.glyph, {x, baseline}, c.scale, spans[c.span].color});
      x += c.advance;
    }
    baseline -= text.lineHeight * style.lineSpacing;
  }
  return size;
}

float TextLayout::LineHeight(FontId font, float size) {
  Font* face = fonts_.Get(font);
  if (face == nullptr)
    return size * 1.2f;
  return (face->ascent() - face->descent() + face->lineGap()) * face->ScaleForSize(size);
}

}  // namespace loftwing::engine

#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace loftwing::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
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
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
      return kReplacement;
    codepoint = (codepoint << 6) | (byte(i++) & 0x3F);
  }
  return codepoint;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

}  // namespace

void TextLayout::Shape(std::span<const TextSpan> spans, const TextStyle& style) {
  chars_.clear();
  Font* main = fonts_.Get(style.font);
  // Without any font the text still takes room, so layouts keep their shape.
  const float fallbackAdvance = style.size * 0.5f;
  if (main != nullptr) {
    const float scale = main->ScaleForSize(style.size);
    ascent_ = main->ascent() * scale;
    descent_ = main->descent() * scale;
    lineHeight_ = (main->ascent() - main->descent() + main->lineGap()) * scale;
  } else {
    ascent_ = style.size * 0.8f;
    descent_ = -style.size * 0.2f;
    lineHeight_ = style.size * 1.2f;
  }
  for (const TextSpan& span : spans) {
    for (std::size_t i = 0; i < span.text.size();) {
      const char32_t codepoint = NextCodepoint(span.text, i);
      if (codepoint == U'\r')
        continue;
      const FontLibrary::Resolved resolved = fonts_.Resolve(style.font, codepoint);
      float advance = fallbackAdvance;
      if (resolved.face != nullptr) {
        advance = resolved.face->Advance(resolved.glyph) * resolved.face->ScaleForSize(style.size);
      }
      if (codepoint == U'\n')
        advance = 0.0f;
      chars_.push_back({codepoint, resolved.face, resolved.glyph, advance, span.color});
    }
  }
  for (std::size_t i = 0; i + 1 < chars_.size(); ++i) {
    Char& a = chars_[i];
    const Char& b = chars_[i + 1];
    if (a.face != nullptr && a.face == b.face) {
      a.advance += a.face->Kerning(a.glyph, b.glyph) * a.face->ScaleForSize(style.size);
    }
  }
}

void TextLayout::BreakLines(const TextStyle& style, float maxWidth) {
  lines_.clear();
  std::size_t begin = 0;
  while (begin <= chars_.size()) {
    float width = 0.0f;
    std::size_t breakAt = chars_.size();   // where the line ends
    std::size_t next = chars_.size() + 1;  // where the next line starts
    std::size_t lastSpace = chars_.size();
    for (std::size_t i = begin; i < chars_.size(); ++i) {
      const Char& c = chars_[i];
      if (c.codepoint == U'\n') {
        breakAt = i;
        next = i + 1;
        break;
      }
      if (IsSpace(c.codepoint))
        lastSpace = i;
      if (style.wrap && !IsSpace(c.codepoint) && width + c.advance > maxWidth &&
          lastSpace != chars_.size() && lastSpace > begin) {
        breakAt = lastSpace;
        next = lastSpace + 1;
        break;
      }
      width += c.advance;
    }
    // Trailing spaces take no room at the end of a line.
    std::size_t end = breakAt;
    while (end > begin && IsSpace(chars_[end - 1].codepoint))
      --end;
    float drawn = 0.0f;
    for (std::size_t i = begin; i < end; ++i)
      drawn += chars_[i].advance;
    lines_.push_back({begin, end, drawn});
    if (next > chars_.size())
      break;
    begin = next;
  }
}

glm::vec2 TextLayout::Size(const TextStyle& style) const {
  float width = 0.0f;
  for (const Line& line : lines_)
    width = std::max(width, line.width);
  const float lines = static_cast<float>(lines_.size());
  const float height = ascent_ - descent_ + (lines - 1.0f) * lineHeight_ * style.lineSpacing;
  return {width, height};
}

glm::vec2 TextLayout::Measure(std::span<const TextSpan> spans, const TextStyle& style,
                              float maxWidth) {
  Shape(spans, style);
  BreakLines(style, maxWidth);
  return Size(style);
}

glm::vec2 TextLayout::Layout(std::span<const TextSpan> spans, const TextStyle& style,
                             const PaintRect& rect) {
  const glm::vec2 size = Measure(spans, style, rect.width());
  glyphs_.clear();
  float top = rect.max.y;
  switch (style.verticalAlign) {
    case TextVerticalAlign::Top:
      break;
    case TextVerticalAlign::Middle:
      top = rect.max.y - (rect.height() - size.y) * 0.5f;
      break;
    case TextVerticalAlign::Bottom:
      top = rect.min.y + size.y;
      break;
  }
  float baseline = top - ascent_;
  for (const Line& line : lines_) {
    float x = rect.min.x;
    if (style.align == TextAlign::Center)
      x += (rect.width() - line.width) * 0.5f;
    if (style.align == TextAlign::Right)
      x += rect.width() - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Char& c = chars_[i];
      if (c.face != nullptr && c.glyph != 0 && !IsSpace(c.codepoint)) {
        glyphs_.push_back(
            {c.face, c.glyph, {x, baseline}, c.face->ScaleForSize(style.size), c.color});
      }
      x += c.advance;
    }
    baseline -= lineHeight_ * style.lineSpacing;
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

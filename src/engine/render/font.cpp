/*
 * Wraps stb_truetype for one face. Load reads the file into memory, parses it in place and stores
 * the vertical metrics; the other methods then query that parsed data. Metrics and kerning stay in
 * font units, so callers multiply them by ScaleForSize, while Rasterize takes the scale itself and
 * yields pixels.
 */
#include "engine/render/font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace loftwing::engine {

Font::Font(Key) : info_(std::make_unique<stbtt_fontinfo>()) {}
Font::~Font() = default;

Result<std::unique_ptr<Font>> Font::Load(const std::filesystem::path& file) {
  using Loaded = Result<std::unique_ptr<Font>>;
  std::ifstream stream(file, std::ios::binary);
  if (!stream)
    return Loaded::Fail("cannot open " + file.string());
  // info_ keeps a pointer into data_, so the bytes must stay unchanged for the font's whole life.
  auto font = std::make_unique<Font>(Key());
  font->data_.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
  if (font->data_.empty() || offset < 0 ||
      stbtt_InitFont(font->info_.get(), font->data_.data(), offset) == 0) {
    return Loaded::Fail("not a font file: " + file.string());
  }
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(font->info_.get(), &ascent, &descent, &lineGap);
  font->ascent_ = static_cast<float>(ascent);
  font->descent_ = static_cast<float>(descent);
  font->lineGap_ = static_cast<float>(lineGap);
  // Kerning may sit in the old kern table or in GPOS; with neither, Kerning returns at once.
  font->hasKerning_ = stbtt_GetKerningTableLength(font->info_.get()) > 0 || font->info_->gpos != 0;
  return Loaded::Ok(std::move(font));
}

float Font::ScaleForSize(float size) const {
  // With 2048 units to the em, size 32 gives 1/64, so an advance of 1024 units is 16 pixels.
  return stbtt_ScaleForMappingEmToPixels(info_.get(), size);
}

int Font::GlyphIndex(char32_t codepoint) {
  const auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end())
    return found->second;
  const int glyph = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
  // A missing glyph's 0 is stored too, so it is searched for only once.
  glyphs_.emplace(codepoint, glyph);
  return glyph;
}

float Font::Advance(int glyph) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
  return static_cast<float>(advance);
}

float Font::Kerning(int glyph, int nextGlyph) {
  if (!hasKerning_)
    return 0.0f;
  // The pair (5, 9) becomes 5 * 2^32 + 9 = 21474836489, distinct from (9, 5).
  const std::uint64_t pair = (std::uint64_t{static_cast<std::uint32_t>(glyph)} << 32) |
                             std::uint64_t{static_cast<std::uint32_t>(nextGlyph)};
  if (const auto found = kerning_.find(pair); found != kerning_.end())
    return found->second;
  const auto units = static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), glyph, nextGlyph));
  kerning_.emplace(pair, units);
  return units;
}

void Font::Rasterize(int glyph, float scale, GlyphBitmap& out) const {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.offsetX = x0;
  out.offsetY = y0;
  // Clears what an earlier glyph left in a reused bitmap. A space has an empty box, so its
  // coverage ends up empty.
  out.coverage.assign(static_cast<std::size_t>(out.width * out.height), 0);
  if (out.width <= 0 || out.height <= 0)
    return;
  stbtt_MakeGlyphBitmap(info_.get(), out.coverage.data(), out.width, out.height, out.width, scale,
                        scale, glyph);
}

}  // namespace loftwing::engine

#pragma once
// One TrueType/OpenType font file read by stb_truetype: glyph lookup, metrics and rasterisation.
// Sizes are em sizes in pixels, as font sizes are usually given. Glyph indices and kerning pairs
// are remembered once looked up: stb_truetype searches its tables anew on every call.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"

struct stbtt_fontinfo;

namespace loftwing::engine {

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // Offset of the bitmap's top-left corner from the pen position on the baseline, pixels, y down.
  int offsetX = 0;
  int offsetY = 0;
  std::vector<std::uint8_t> coverage;  // width * height bytes, rows top to bottom
};

class Font {
 public:
  static Result<std::unique_ptr<Font>> Load(const std::filesystem::path& file);
  // Only Load makes fonts.
  class Key {
    friend class Font;
    Key() = default;
  };
  explicit Font(Key);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float ScaleForSize(float size) const;
  // 0 when the font has no glyph for the code point.
  int GlyphIndex(char32_t codepoint);
  // Unscaled font units; multiply by a scale.
  float Advance(int glyph) const;
  float Kerning(int glyph, int nextGlyph);
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative
  float lineGap() const { return lineGap_; }

  void Rasterize(int glyph, float scale, GlyphBitmap& out) const;

 private:
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  std::unordered_map<char32_t, int> glyphs_;
  // Font units by glyph pair (first glyph in the high half); scaling is left to the caller, so one
  // table serves every size.
  std::unordered_map<std::uint64_t, float> kerning_;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
  bool hasKerning_ = false;
};

}  // namespace loftwing::engine

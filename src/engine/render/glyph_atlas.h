#pragma once
// Glyph bitmaps rasterised at the pixel sizes text is drawn at, packed in rows into one coverage
// texture. When it is full it starts over at the next frame.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/font.h"

namespace loftwing::engine {

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;

  struct Entry {
    int x = 0;
    int y = 0;  // top row in the atlas (rows go down)
    int width = 0;
    int height = 0;
    int offsetX = 0;  // from the pen position to the bitmap's top-left corner, y down
    int offsetY = 0;
    bool placed = false;
  };

  // The glyph at `pixelSize`, rasterising it on first use; placed is false when it did not fit.
  const Entry& Get(const Font& font, int glyph, int pixelSize);
  // Forgets everything if the atlas overflowed; call between frames.
  void RecycleIfFull();

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Rows changed since the last upload, [first, last); empty when none.
  int dirtyFirst() const { return dirtyFirst_; }
  int dirtyLast() const { return dirtyLast_; }
  void MarkUploaded() { dirtyFirst_ = dirtyLast_ = 0; }
  bool overflowed() const { return overflowed_; }

 private:
  struct Key {
    const Font* font;
    int glyph;
    int pixelSize;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(std::size_t{kSize} * kSize, 0);
  GlyphBitmap scratch_;
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
  int dirtyFirst_ = 0;
  int dirtyLast_ = 0;
  bool overflowed_ = false;
};

}  // namespace loftwing::engine

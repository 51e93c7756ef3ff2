/*
 * Packs glyph bitmaps left to right into shelves of one coverage buffer and remembers where each
 * one landed. Get looks a glyph up by font address, glyph and pixel size; a miss rasterises it,
 * copies its coverage in and widens the dirty row range. Once a glyph does not fit, a flag stays
 * set until RecycleIfFull clears the entries, which also invalidates the references Get returned.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"

namespace loftwing::engine {

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  // Mixed in 64 bits whatever the width of size_t (32 bits on wasm and 32-bit Android), then
  // folded down to it.
  const std::uint64_t glyphAndSize = (std::uint64_t{static_cast<std::uint32_t>(k.glyph)} << 32) |
                                     std::uint64_t{static_cast<std::uint32_t>(k.pixelSize)};
  const std::uint64_t mixed =
      (glyphAndSize * 0x9E3779B97F4A7C15ull) ^ std::uint64_t{std::hash<const void*>()(k.font)};
  return static_cast<std::size_t>(mixed ^ (mixed >> 32));
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, int glyph, int pixelSize) {
  const Key key{&font, glyph, pixelSize};
  if (const auto found = entries_.find(key); found != entries_.end())
    return found->second;
  Entry entry;
  font.Rasterize(glyph, font.ScaleForSize(static_cast<float>(pixelSize)), scratch_);
  entry.width = scratch_.width;
  entry.height = scratch_.height;
  entry.offsetX = scratch_.offsetX;
  entry.offsetY = scratch_.offsetY;
  if (entry.width > 0 && entry.height > 0) {
    // One texel stays empty after each glyph and below each shelf. At shelfX_ 2037 a glyph 10 wide
    // still fits, as 2037 + 10 + 1 = 2048; at 2038 it starts a new shelf.
    if (shelfX_ + entry.width + 1 > kSize) {
      shelfX_ = 1;
      shelfY_ += shelfHeight_ + 1;
      shelfHeight_ = 0;
    }
    if (shelfY_ + entry.height + 1 > kSize || entry.width + 2 > kSize) {
      if (!overflowed_)
        Log::Warning("Glyph atlas full; it starts over next frame");
      overflowed_ = true;
      // The unplaced entry is stored too, so later calls do not rasterise the glyph again before a
      // recycle.
      return entries_.emplace(key, entry).first->second;
    }
    entry.x = shelfX_;
    entry.y = shelfY_;
    for (int row = 0; row < entry.height; ++row) {
      std::copy_n(scratch_.coverage.begin() + static_cast<std::ptrdiff_t>(row) * entry.width,
                  entry.width,
                  pixels_.begin() + static_cast<std::ptrdiff_t>(entry.y + row) * kSize + entry.x);
    }
    shelfX_ += entry.width + 1;
    shelfHeight_ = std::max(shelfHeight_, entry.height);
    if (dirtyFirst_ == dirtyLast_) {
      dirtyFirst_ = entry.y;
      dirtyLast_ = entry.y + entry.height;
    } else {
      dirtyFirst_ = std::min(dirtyFirst_, entry.y);
      dirtyLast_ = std::max(dirtyLast_, entry.y + entry.height);
    }
  }
  entry.placed = true;
  return entries_.emplace(key, entry).first->second;
}

void GlyphAtlas::RecycleIfFull() {
  if (!overflowed_)
    return;
  entries_.clear();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelfX_ = shelfY_ = 1;
  shelfHeight_ = 0;
  // The zeroed pixels must be uploaded as well, so every row counts as changed.
  dirtyFirst_ = 0;
  dirtyLast_ = kSize;
  overflowed_ = false;
}

}  // namespace loftwing::engine

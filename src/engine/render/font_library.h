#pragma once
// The fonts of assets/fonts by name, loaded on first use, and the fallback that lets any text mix
// in icons: a code point the chosen font lacks is taken from the icon font, then from the body
// font.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/painter_2d.h"

namespace loftwing::engine {

class Resources;

class FontLibrary {
 public:
  explicit FontLibrary(const Resources& resources) : resources_(resources) {}

  FontId Find(std::string_view name);
  // The font behind an id, or nullptr when not even the body font could be loaded.
  Font* Get(FontId id);
  // The font and glyph that draw `codepoint` for text set in `font` (glyph 0 when none has it).
  struct Resolved {
    FontId font;
    Font* face = nullptr;
    int glyph = 0;
  };
  Resolved Resolve(FontId font, char32_t codepoint);

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<Font> font;  // null when the file was missing or broken
  };
  FontId Load(std::string_view name);
  FontId Body();

  const Resources& resources_;
  std::vector<Entry> entries_;  // FontId value - 1
  FontId body_;
  FontId icons_;
};

}  // namespace loftwing::engine

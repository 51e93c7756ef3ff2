/*
 * Hands out font ids and turns an id and code point into a face and glyph. Find, Body and Resolve
 * go through Load, which appends to entries_ and never removes, so an id stays valid for the
 * library's life.
 */
#include "engine/render/font_library.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace loftwing::engine {

FontId FontLibrary::Load(std::string_view name) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Ids are index + 1: the first font is 1, and 0 means none chosen yet.
    if (entries_[i].name == name)
      return FontId{static_cast<std::uint32_t>(i + 1)};
  }
  Entry entry{std::string(name), nullptr};
  const auto file = resources_.Resolve("fonts/" + entry.name);
  if (!file) {
    Log::Error("Font \"" + entry.name + "\" not found in the assets' fonts folder");
  } else if (auto loaded = Font::Load(*file); !loaded) {
    Log::Error("Font \"" + entry.name + "\" could not be read: " + loaded.error());
  } else {
    entry.font = std::move(loaded).value();
  }
  // Failures are stored as well, with a null font, so a bad name is logged once and not tried
  // again on later calls.
  entries_.push_back(std::move(entry));
  return FontId{static_cast<std::uint32_t>(entries_.size())};
}

FontId FontLibrary::Body() {
  if (body_.value == 0)
    body_ = Load(fonts::kBody);
  return body_;
}

FontId FontLibrary::Find(std::string_view name) {
  const FontId id = Load(name);
  return entries_[id.value - 1].font != nullptr ? id : Body();
}

Font* FontLibrary::Get(FontId id) {
  if (id.value == 0 || id.value > entries_.size())
    id = Body();
  // The pointer outlasts growth of entries_, since each font is held by its own unique_ptr.
  if (Font* font = entries_[id.value - 1].font.get())
    return font;
  const FontId body = Body();
  return entries_[body.value - 1].font.get();
}

FontLibrary::Resolved FontLibrary::Resolve(FontId font, char32_t codepoint) {
  if (font.value == 0 || font.value > entries_.size())
    font = Body();
  if (Font* face = Get(font)) {
    if (const int glyph = face->GlyphIndex(codepoint); glyph != 0)
      return {font, face, glyph};
  }
  if (icons_.value == 0)
    icons_ = Load(fonts::kIcons);
  // Both ids are loaded before the loop starts, so entries_ doesn't grow during it.
  for (const FontId fallback : {icons_, Body()}) {
    Font* face = entries_[fallback.value - 1].font.get();
    if (face == nullptr)
      continue;
    if (const int glyph = face->GlyphIndex(codepoint); glyph != 0)
      return {fallback, face, glyph};
  }
  return {font, Get(font), 0};
}

}  // namespace loftwing::engine

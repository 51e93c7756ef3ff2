#pragma once
// Shaped text kept from one frame to the next: the characters of a text with their fonts, glyphs
// and advances, broken into lines. An entry is keyed by everything shaping depends on (the spans'
// text and boundaries, the font, the size and, for wrapped text, the width); colour, alignment,
// line spacing and position are applied when the text is placed, so changing them costs no
// reshaping. Entries that no text asked for during a frame are dropped when it ends, and kept aside
// for the next new text: a label whose text changes every frame reuses the storage of the entry
// its old text left, and shapes without allocating.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/painter_2d.h"

namespace loftwing::engine {

class Font;

struct ShapedChar {
  char32_t codepoint = 0;
  Font* face = nullptr;
  int glyph = 0;
  float advance = 0.0f;  // pixels, kerning with the next character included
  float scale = 0.0f;    // the face's font units to pixels
  std::uint32_t span = 0;
};

struct ShapedLine {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past the last character drawn
  float width = 0.0f;
};

struct ShapedText {
  std::vector<ShapedChar> chars;
  std::vector<ShapedLine> lines;
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineHeight = 0.0f;
};

class ShapedTextCache {
 public:
  struct Request {
    std::span<const TextSpan> spans;
    FontId font;
    float size = 0.0f;
    bool wrap = false;
    float maxWidth = 0.0f;  // only part of the key when wrapping
  };
  struct Slot {
    ShapedText& text;
    bool fresh;  // true: empty, the caller shapes into it
  };

  Slot Acquire(const Request& request);
  void EndFrame();

  std::size_t size() const { return entries_.size(); }
  std::uint64_t misses() const { return misses_; }

 private:
  struct Entry {
    std::string text;  // the spans' texts joined
    std::vector<std::uint32_t> spanEnds;
    FontId font;
    float size = 0.0f;
    bool wrap = false;
    float maxWidth = 0.0f;
    std::uint64_t lastUsed = 0;
    ShapedText shaped;
  };

  static bool Matches(const Entry& entry, const Request& request);
  static void Fill(Entry& entry, const Request& request);

  using Entries = std::unordered_map<std::uint64_t, Entry>;
  // The map's node for a new key: a spare one when there is one.
  Entries::iterator Insert(std::uint64_t key);

  // By a 64-bit hash of the key; an entry whose key differs from the request's is shaped anew.
  Entries entries_;
  std::vector<Entries::node_type> spare_;
  std::uint64_t frame_ = 0;
  std::uint64_t misses_ = 0;
};

}  // namespace loftwing::engine

/*
 * Splits marked-up text into runs of one style in a single pass, and turns such runs into console
 * output. ParseRichText hands each bracketed piece to ReadTag, which returns the complete style an
 * opening tag leads to. A stack holds the style each open tag replaced, and the matching end tag
 * restores it. Whatever is not accepted as a tag is added as plain characters. RichTextForConsole
 * uses the same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/data/number_format.h"

namespace loftwing::engine {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// The array size must equal the number of entries: a spare one would have an empty name and make
// an empty colour value read as black.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
}};

bool IsHex(std::string_view digits) {
  for (char c : digits) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex)
      return false;
  }
  return true;
}

struct Style {
  Color color;
  float size;
  bool bold;
};

enum class TagKind { Color, Bold, Size };

struct Tag {
  TagKind kind;
  bool closing = false;
  Style style{};  // an opening tag: the style it sets up
};

// Reads the tag in `tag` (without its angle brackets); nullopt for anything not in the subset.
std::optional<Tag> ReadTag(std::string_view tag, const Style& current) {
  // Tags match exactly, without spaces or capitals. An opening tag copies the current style and
  // changes one part, so nested tags add up.
  if (tag == "b")
    return Tag{TagKind::Bold, false, {current.color, current.size, true}};
  if (tag == "/b")
    return Tag{TagKind::Bold, true};
  if (tag == "/color")
    return Tag{TagKind::Color, true};
  if (tag == "/size")
    return Tag{TagKind::Size, true};
  if (tag.starts_with("color=")) {
    std::string_view value = tag.substr(6);
    // The length check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    const std::optional<Color> color = ParseRichTextColor(value);
    if (!color)
      return std::nullopt;
    return Tag{TagKind::Color, false, {*color, current.size, current.bold}};
  }
  if (tag.starts_with("size=")) {
    const std::string_view value = tag.substr(5);
    const std::optional<float> size = ParseFloat(value);
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!size || !(*size > 0.0f))
      return std::nullopt;
    return Tag{TagKind::Size, false, {current.color, *size, current.bold}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view value) {
  if (value.starts_with('#')) {
    const std::string_view digits = value.substr(1);
    // Checked beforehand because from_chars would stop at the first bad character and still give a
    // value from the digits before it; eight digits just fill 32 bits.
    if ((digits.size() != 6 && digits.size() != 8) || !IsHex(digits))
      return std::nullopt;
    std::uint32_t packed = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), packed, 16);
    if (digits.size() == 6)
      return HexColor(packed);
    // For #FF000080 the shift leaves FF0000 as the colour, and the low byte 80 gives an alpha of
    // 128 / 255, about 0.5.
    return HexColor(packed >> 8, static_cast<float>(packed & 0xFF) / 255.0f);
  }
  for (const NamedColor& named : kNamedColors) {
    if (named.name == value)
      return HexColor(named.rgb);
  }
  return std::nullopt;
}

void ParseRichText(std::string_view text, Color color, float size, bool bold,
                   std::vector<RichTextRun>& runs) {
  std::vector<std::pair<TagKind, Style>> open;  // each open tag with the style it replaced
  Style style{color, size, bold};
  std::size_t used = 0;
  // A character joins the last run while the style is the same, or opens the next run.
  auto append = [&](char c) {
    RichTextRun* last = used > 0 ? &runs[used - 1] : nullptr;
    // Styles are compared per character, not per tag, so "a<b></b>c" stays one run, "ac".
    if (last == nullptr || last->color != style.color || last->size != style.size ||
        last->bold != style.bold) {
      if (used == runs.size())
        runs.emplace_back();
      last = &runs[used++];
      // A reused run still holds text from the previous parse.
      last->text.clear();
      last->color = style.color;
      last->size = style.size;
      last->bold = style.bold;
    }
    last->text += c;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::optional<Tag> tag = ReadTag(text.substr(i + 1, close - i - 1), style);
      // An end tag counts only for the innermost open tag: in "<b><color=red>x</b>" the "</b>" is
      // shown as text and both styles stay in force.
      const bool matched =
          tag && (!tag->closing || (!open.empty() && open.back().first == tag->kind));
      if (matched) {
        if (tag->closing) {
          style = open.back().second;
          open.pop_back();
        } else {
          open.emplace_back(tag->kind, style);
          style = tag->style;
        }
        i = close + 1;
        continue;
      }
    }
    // Only the one character is consumed, so in "<<b>" the first bracket is text and the tag after
    // it is still found.
    append(text[i]);
    ++i;
  }
  // Drops runs left over from a longer earlier text.
  runs.resize(used);
}

std::string RichTextForConsole(std::string_view text, bool terminal) {
  // Outside every colour tag a run keeps this colour, which no tag can give.
  const Color unset(-1.0f);
  std::vector<RichTextRun> runs;
  ParseRichText(text, unset, 0.0f, false, runs);
  std::string shown;
  for (const RichTextRun& run : runs) {
    const bool coloured = run.color != unset;
    if (!terminal || (!coloured && !run.bold)) {
      shown += run.text;
      continue;
    }
    shown += "\x1b[";
    // Bold red comes out as the codes 1;38;2;255;0;0. Alpha has no code and is left out.
    if (run.bold)
      shown += coloured ? "1;" : "1";
    if (coloured) {
      shown += "38;2";
      for (int channel = 0; channel < 3; ++channel) {
        shown += ';';
        shown += std::to_string(std::lround(run.color[channel] * 255.0f));
      }
    }
    shown += 'm';
    shown += run.text;
    shown += "\x1b[0m";
  }
  return shown;
}

}  // namespace loftwing::engine

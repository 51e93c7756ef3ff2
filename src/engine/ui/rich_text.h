#pragma once
// The rich-text subset of labels and log lines: <color=#RRGGBB>, <color=#RRGGBBAA> and named
// colours
// (<color=aqua>), <b>, <size=N>, each closed by its end tag and nestable. Anything else, including
// a malformed or unmatched tag, is shown as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace loftwing::engine {

struct RichTextRun {
  std::string text;
  Color color{1.0f};
  float size = 0.0f;
  bool bold = false;
  bool operator==(const RichTextRun&) const = default;
};

// Splits `text` into `runs` of one style, starting from the label's own colour, size and weight.
// Runs are never empty; an empty text gives no runs. The runs' storage is reused, so that a label
// whose text changes every frame parses without allocating once its runs have grown to fit.
void ParseRichText(std::string_view text, Color color, float size, bool bold,
                   std::vector<RichTextRun>& runs);

// "#RRGGBB", "#RRGGBBAA" or a colour name (aqua, black, blue, brown, cyan, darkblue, fuchsia,
// green, grey, lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal,
// white, yellow).
std::optional<Color> ParseRichTextColor(std::string_view value);

// A log line for a console: on a terminal its colours and bold become ANSI escape codes (24-bit
// colour, reset after each styled run), elsewhere (the browser console, files) the tags are
// dropped. The text itself is kept either way; sizes are dropped, and tags outside the subset stay
// as written.
std::string RichTextForConsole(std::string_view text, bool terminal);

}  // namespace loftwing::engine

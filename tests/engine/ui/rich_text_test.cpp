/*
 * Runs the rich text functions over tables of inputs. ParseRichText must split a text into runs
 * with a colour, size and weight, starting from the defaults it is given, and RichTextForConsole
 * must turn tags into terminal escapes or strip them. In both, a tag that is not understood stays
 * in the text as written.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace loftwing::engine {
namespace {

TEST(RichText, ParsesTheSubsetAndLeavesEverythingElseAsWritten) {
  const Color white(1.0f);
  const Color aqua = HexColor(0x00FFFF);
  const Color halfRed(1.0f, 0.0f, 0.0f, 128.0f / 255.0f);
  struct Case {
    const char* text;
    std::vector<RichTextRun> runs;
  };
  // The defaults of white, 44 and regular return once a tag closes. A valid opening tag with
  // nothing after it leaves no run, as the trailing bold tag of the "1 < 2" case shows.
  const Case cases[] = {
      {"plain", {{"plain", white, 44, false}}},
      {"<color=aqua>Send</color> event", {{"Send", aqua, 44, false}, {" event", white, 44, false}}},
      {"<color=#FF000080>half</color>", {{"half", halfRed, 44, false}}},
      {"<b>1.2K</b>", {{"1.2K", white, 44, true}}},
      {"a<size=30>b<b>c</b></size>",
       {{"a", white, 44, false}, {"b", white, 30, false}, {"c", white, 30, true}}},
      // Not in the subset, malformed or unmatched: kept as text.
      {"<i>x</i>", {{"<i>x</i>", white, 44, false}}},
      {"<color=nope>x", {{"<color=nope>x", white, 44, false}}},
      {"<size=-3>x</b>", {{"<size=-3>x</b>", white, 44, false}}},
      {"1 < 2 <b>", {{"1 < 2 ", white, 44, false}}},
      {"", {}},
  };
  // One list for every case, as a label reuses its own: nothing of a longer text stays behind.
  std::vector<RichTextRun> runs;
  for (const Case& c : cases) {
    ParseRichText(c.text, white, 44, false, runs);
    EXPECT_EQ(runs, c.runs) << c.text;
  }
  EXPECT_EQ(ParseRichTextColor("#3DA5FF"), HexColor(0x3DA5FF));
  // Five digits are neither the six of a plain colour nor the eight of one with alpha, so no
  // colour comes back.
  EXPECT_FALSE(ParseRichTextColor("#3DA5F"));
}

TEST(RichText, ConsoleLinesGetTerminalColoursOrLoseTheirTags) {
  struct Case {
    const char* line;
    const char* terminal;
    const char* elsewhere;
  };
  // Terminal colours are decimal: FF8A3D becomes 255;138;61, and its alpha of 80 is dropped.
  // Nested bold and colour fold into one escape with one reset, and a size tag vanishes in both
  // forms.
  const Case cases[] = {
      {"[AnalyticsManager] <color=aqua>Send LevelEnd Event: 3</color>",
       "[AnalyticsManager] \x1b[38;2;0;255;255mSend LevelEnd Event: 3\x1b[0m",
       "[AnalyticsManager] Send LevelEnd Event: 3"},
      {"<color=aqua>Send a Event:\n Level: 1</color>\n<color=aqua> ParameterName: p</color>",
       "\x1b[38;2;0;255;255mSend a Event:\n Level: 1\x1b[0m\n\x1b[38;2;0;255;255m ParameterName: "
       "p\x1b[0m",
       "Send a Event:\n Level: 1\n ParameterName: p"},
      {"<color=#FF8A3D80>half</color> <b>bold</b>",
       "\x1b[38;2;255;138;61mhalf\x1b[0m \x1b[1mbold\x1b[0m", "half bold"},
      {"<b><color=red>both</color></b>", "\x1b[1;38;2;255;0;0mboth\x1b[0m", "both"},
      {"<size=30>small</size>", "small", "small"},
      {"plain, 1 < 2", "plain, 1 < 2", "plain, 1 < 2"},
      {"<color=nope>kept</color>", "<color=nope>kept</color>", "<color=nope>kept</color>"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RichTextForConsole(c.line, true), c.terminal) << c.line;
    EXPECT_EQ(RichTextForConsole(c.line, false), c.elsewhere) << c.line;
  }
}

}  // namespace
}  // namespace loftwing::engine

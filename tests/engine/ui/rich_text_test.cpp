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
  EXPECT_FALSE(ParseRichTextColor("#3DA5F"));
}

}  // namespace
}  // namespace loftwing::engine

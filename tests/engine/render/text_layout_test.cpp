/*
 * Checks that cached text shaping and kerning give the same answers as working them out afresh.
 * The layout tests watch shapeCount to see when a text was shaped again, and compare the glyphs
 * with those of a new TextLayout that has nothing cached. EndFrame marks the frame boundary that
 * decides which shapes are kept. The font test compares the kerning cache with stb_truetype
 * itself.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "support/headless_test.h"

namespace loftwing::engine {
namespace {

class TextLayoutTest : public testing::HeadlessTest {
 protected:
  TextLayoutTest() : fonts_(runtime().resources()), layout_(fonts_) {}

  // The layout is built from the font library, so fonts_ must stay declared first: it is then
  // constructed before layout_ and destroyed after it.
  FontLibrary fonts_;
  TextLayout layout_;
};

// Pens and scales are compared exactly, since cached and fresh shaping should do the same
// arithmetic. The size check comes first and leaves the helper on a mismatch, so the loop cannot
// index past the shorter list.
void ExpectSameGlyphs(const std::vector<LaidGlyph>& got, const std::vector<LaidGlyph>& want,
                      const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].face, want[i].face) << what << " glyph " << i;
    EXPECT_EQ(got[i].glyph, want[i].glyph) << what << " glyph " << i;
    EXPECT_EQ(got[i].pen, want[i].pen) << what << " glyph " << i;
    EXPECT_EQ(got[i].scale, want[i].scale) << what << " glyph " << i;
    EXPECT_EQ(got[i].color, want[i].color) << what << " glyph " << i;
  }
}

// What a label hands the layout: owned texts, so a case can change them.
struct Label {
  std::vector<std::string> texts{"Distance flown ", "1.2K m"};
  std::vector<Color> colors{HexColor(0xFFFFFF), HexColor(0xFFC93C)};
  TextStyle style;
  PaintRect rect{{10, 20}, {300, 200}};

  // Pairs each text with the colour at the same index, so colors must be at least as long as
  // texts.
  std::vector<TextSpan> spans() const {
    std::vector<TextSpan> out;
    for (std::size_t i = 0; i < texts.size(); ++i)
      out.push_back({texts[i], colors[i]});
    return out;
  }
};

TEST_F(TextLayoutTest, AShapeIsReusedUntilSomethingItDependsOnChanges) {
  // Each case makes one change to a label that has just been laid out, and reshapes says whether
  // that change should cost one more shaping.
  struct Case {
    const char* what;
    std::function<void(Label&)> change;
    bool reshapes;
  };
  const Case cases[] = {
      {"nothing", [](Label&) {}, false},
      {"text", [](Label& l) { l.texts[1] = "1.3K m"; }, true},
      {"span boundary",
       [](Label& l) {
         // The joined text is still "Distance flown 1.2K m". Only the split between the spans
         // moves, and that alone calls for a new shape.
         l.texts = {"Distance flown 1", ".2K m"};
       },
       true},
      {"span colour", [](Label& l) { l.colors[1] = HexColor(0xFF0000); }, false},
      {"font", [this](Label& l) { l.style.font = fonts_.Find(fonts::kTitle); }, true},
      {"size", [](Label& l) { l.style.size = 45.0f; }, true},
      {"width, wrapping", [](Label& l) { l.rect.max.x = 200.0f; }, true},
      {"wrapping switched off", [](Label& l) { l.style.wrap = false; }, true},
      {"height and position",
       [](Label& l) {
         // The width stays at 290 (300 - 10 before, 330 - 40 now). Only the position and height
         // differ, and they affect placement, not shaping.
         l.rect = {{40, 0}, {330, 400}};
       },
       false},
      {"alignment", [](Label& l) { l.style.align = TextAlign::Right; }, false},
      {"vertical alignment", [](Label& l) { l.style.verticalAlign = TextVerticalAlign::Bottom; },
       false},
      {"line spacing", [](Label& l) { l.style.lineSpacing = 1.5f; }, false},
  };
  for (const Case& c : cases) {
    Label label;
    label.style.font = fonts_.Find(fonts::kBody);
    label.style.size = 44.0f;
    // Narrow enough to wrap, so the width matters.
    layout_.Layout(label.spans(), label.style, label.rect);
    // The count is taken after the first layout, so it does not matter whether the starting label
    // was still cached from an earlier case.
    const std::uint64_t before = layout_.shapeCount();
    c.change(label);
    layout_.Layout(label.spans(), label.style, label.rect);
    EXPECT_EQ(layout_.shapeCount() - before, c.reshapes ? 1u : 0u) << c.what;
    // Whatever came from the cache is what shaping from scratch gives.
    TextLayout fresh(fonts_);
    fresh.Layout(label.spans(), label.style, label.rect);
    ExpectSameGlyphs(layout_.glyphs(), fresh.glyphs(), c.what);
    layout_.EndFrame();
  }
}

TEST_F(TextLayoutTest, AShapeNotUsedForAFrameIsForgotten) {
  Label label;
  label.style.font = fonts_.Find(fonts::kBody);
  // The width limit is far too large to cause any wrapping.
  const auto measure = [&] { return layout_.Measure(label.spans(), label.style, 1e9f); };
  const glm::vec2 size = measure();
  layout_.EndFrame();
  measure();
  layout_.EndFrame();
  // The second measure found the shape from the frame before, so the text has been shaped once so
  // far.
  EXPECT_EQ(layout_.shapeCount(), 1u);
  layout_.EndFrame();  // a frame without it
  EXPECT_EQ(measure(), size);
  // The unused frame dropped the shape, so measuring had to shape it again, with the same size as
  // the result.
  EXPECT_EQ(layout_.shapeCount(), 2u);
}

TEST_F(TextLayoutTest, ALabelCountingEveryFrameIsShapedRightFromTheStorageItsOldTextLeft) {
  Label label;
  label.style.font = fonts_.Find(fonts::kBody);
  label.style.size = 44.0f;
  // Longer and shorter texts in turn, two spans, then one.
  const std::vector<std::vector<std::string>> frames = {{"Distance flown ", "998 m"},
                                                        {"Distance flown ", "999 m"},
                                                        {"Distance ", "1.0K m"},
                                                        {"Distance flown far ", "7 m"},
                                                        {"", "8"},
                                                        {"Distance flown ", "10 m"}};
  // Successive texts grow and shrink, and one has an empty first span, so any glyph left over from
  // an earlier text would show up against the fresh layout.
  for (const std::vector<std::string>& texts : frames) {
    label.texts = texts;
    label.colors.resize(texts.size(), HexColor(0xFFFFFF));
    layout_.Layout(label.spans(), label.style, label.rect);
    TextLayout fresh(fonts_);
    fresh.Layout(label.spans(), label.style, label.rect);
    ExpectSameGlyphs(layout_.glyphs(), fresh.glyphs(), texts.back());
    layout_.EndFrame();
  }
  // No two frames in the list share a text, so each costs exactly one shaping.
  EXPECT_EQ(layout_.shapeCount(), frames.size());
}

// Binary mode keeps the font's bytes as they are. A file that cannot be opened gives an empty
// vector.
std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(FontTest, KerningFromTheCacheIsStbTruetypesAnswer) {
  const std::filesystem::path folder = std::filesystem::path(LOFTWING_ASSETS_DIR) / "fonts";
  for (const char* name : {"Lato-Regular.ttf", "Lato-Bold.ttf", "LeagueSpartan-Bold.otf"}) {
    auto loaded = Font::Load(folder / name);
    ASSERT_TRUE(loaded) << name;
    Font& font = *loaded.value();
    // stb_truetype keeps a pointer to these bytes instead of a copy, so data must outlive info.
    const std::vector<unsigned char> data = ReadFile(folder / name);
    stbtt_fontinfo info;
    ASSERT_NE(stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)), 0);
    std::vector<int> glyphs;
    // The range holds the 94 visible ASCII characters, which makes 8836 ordered pairs for each
    // pass.
    for (char32_t c = U'!'; c <= U'~'; ++c)
      glyphs.push_back(font.GlyphIndex(c));
    int kerned = 0;
    for (int pass = 0; pass < 2; ++pass) {  // the first fills the cache, the second reads it
      for (const int a : glyphs) {
        for (const int b : glyphs) {
          // The answer is in unscaled font units, so Kerning must return those units too.
          const int expected = stbtt_GetGlyphKernAdvance(&info, a, b);
          ASSERT_EQ(font.Kerning(a, b), static_cast<float>(expected))
              << name << " " << a << "," << b;
          // Both passes add to the count, so a kerned pair counts twice. The check below guards
          // against a font with hardly any kerning, where comparing zeros would prove little.
          kerned += expected != 0 ? 1 : 0;
        }
      }
    }
    // The pairs the fonts are known for ("AV", "To", ...) are among them.
    EXPECT_GT(kerned, 100) << name;
  }
}

}  // namespace
}  // namespace loftwing::engine

/*
 * Measures and draws text through a RecordingPainter and checks sizes, wrapping, font fallback,
 * the recorded commands and image creation. The fixture makes one painter for each test, and its
 * style helper turns a font name into the id that measuring and drawing take. Drawn commands are
 * read back after FinishFrame closes the frame. Where an error is expected, the log is told before
 * the call that raises it.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/recording_painter.h"
#include "support/headless_test.h"

namespace loftwing::engine {
namespace {

class TextTest : public testing::HeadlessTest {
 protected:
  TextTest() : painter_(runtime().resources()) { painter_.SetCanvasSize({1080, 1920}); }

  TextStyle Style(std::string_view font, float size) {
    TextStyle style;
    style.font = painter_.FindFont(font);
    style.size = size;
    return style;
  }

  RecordingPainter painter_;
};

TEST_F(TextTest, ShippedFontsLoadAndMeasureInProportionToTheirSize) {
  for (const std::string_view font : {fonts::kTitle, fonts::kBody, fonts::kBodyBold}) {
    // A width limit of 1e9 is far wider than the text, so nothing wraps and the sizes are those of
    // one line.
    const glm::vec2 small = painter_.MeasureText("PLAY 1.2K", Style(font, 44), 1e9f);
    const glm::vec2 large = painter_.MeasureText("PLAY 1.2K", Style(font, 88), 1e9f);
    EXPECT_GT(small.x, 44.0f) << font;
    EXPECT_NEAR(large.x / small.x, 2.0f, 0.05f) << font;
    EXPECT_NEAR(large.y / small.y, 2.0f, 0.05f) << font;
  }
  // A missing font falls back to the body font, so equal ids here would mean the title font did
  // not load.
  EXPECT_NE(painter_.FindFont(fonts::kTitle), painter_.FindFont(fonts::kBody));
}

TEST_F(TextTest, WrapsAtSpacesToFitAndKeepsLongWordsWhole) {
  const TextStyle style = Style(fonts::kBody, 44);
  const glm::vec2 one = painter_.MeasureText("Distance flown", style, 1e9f);
  // One unit less than the single-line width forces a break at the one space: the height grows by
  // a line and the width shrinks to the longer word.
  const glm::vec2 two = painter_.MeasureText("Distance flown", style, one.x - 1.0f);
  const float line = painter_.LineHeight(style.font, style.size);
  EXPECT_NEAR(two.y - one.y, line, 0.5f);
  EXPECT_LT(two.x, one.x);
  // A single word wider than the box overflows on one line rather than breaking apart.
  const glm::vec2 word = painter_.MeasureText("Congratulations", style, 10.0f);
  EXPECT_NEAR(word.y, one.y, 0.5f);
  // Explicit breaks always start a line.
  EXPECT_NEAR(painter_.MeasureText("a\nb\nc", style, 1e9f).y - one.y, 2.0f * line, 0.5f);
}

TEST_F(TextTest, IconsFallBackToTheIconFontInsideBodyText) {
  const TextStyle style = Style(fonts::kBody, 44);
  // fa-heart is not in Lato; it is still laid out, taking room like a glyph.
  const glm::vec2 plain = painter_.MeasureText("3", style, 1e9f);
  // The difference covers the icon and the space after it, so the bound of 30 has to exceed a
  // space's width to show that the icon took room.
  const glm::vec2 withIcon = painter_.MeasureText("\xEF\x80\x84 3", style, 1e9f);
  EXPECT_GT(withIcon.x - plain.x, 30.0f);
}

TEST_F(TextTest, MissingFontLogsAndFallsBackToTheBodyFont) {
  log().ExpectError("Font \"NoSuchFont\" not found");
  const FontId missing = painter_.FindFont("NoSuchFont");
  EXPECT_EQ(missing, painter_.FindFont(fonts::kBody));
  // Asking again does not log again.
  painter_.FindFont("NoSuchFont");
  EXPECT_EQ(log().Count("NoSuchFont"), 1u);
}

TEST_F(TextTest, RecordsSpansWithTheStateTheyWereDrawnIn) {
  TextStyle style = Style(fonts::kTitle, 56);
  painter_.PushClipRect({{0, 0}, {500, 500}});
  painter_.PushClipRect({{100, 100}, {800, 800}});
  painter_.PushOpacity(0.5f);
  // glm fills matrices by column: this scales by 2, then moves by (10, 20), so the corner (100,
  // 50) lands on (210, 120).
  painter_.PushTransform(glm::mat3(2.0f, 0, 0, 0, 2.0f, 0, 10, 20, 1));
  const TextSpan spans[] = {{"12", HexColor(0xFFC93C)}, {" coins", HexColor(0xFFFFFF)}};
  painter_.DrawText({{0, 0}, {100, 50}}, spans, style);
  painter_.PopTransform();
  painter_.PopOpacity();
  painter_.FillRoundedRect({{0, 0}, {40, 20}}, 28.0f, HexColor(0xFF8A3D));
  painter_.PopClipRect();
  painter_.PopClipRect();
  painter_.FinishFrame();

  const PaintCommand* text = painter_.FindText("coins");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "12 coins");
  EXPECT_EQ(text->rect.min, glm::vec2(10, 20));
  EXPECT_EQ(text->rect.max, glm::vec2(210, 120));
  // The overlap of the two nested clips: the inner one gives the near corner, the outer one the
  // far corner.
  EXPECT_EQ(text->clip.min, glm::vec2(100, 100));
  EXPECT_EQ(text->clip.max, glm::vec2(500, 500));
  EXPECT_FLOAT_EQ(text->opacity, 0.5f);
  const PaintCommand& pill = painter_.lastFrame().back();
  EXPECT_EQ(pill.kind, PaintCommand::Kind::RoundedRect);
  EXPECT_FLOAT_EQ(pill.radius, 10.0f);  // clamped to half the shorter side
  EXPECT_FLOAT_EQ(pill.color.a, 1.0f);
  // The next frame starts clean.
  painter_.FinishFrame();
  EXPECT_TRUE(painter_.lastFrame().empty());
}

TEST_F(TextTest, BrokenImagesLogAndYieldNone) {
  log().ExpectError("Image \"UI/nothing\" not found");
  EXPECT_FALSE(painter_.LoadImage("UI/nothing"));
  log().ExpectError("CreateImage: 2x2 needs 16 bytes");
  const std::uint8_t three[3] = {1, 2, 3};
  // Four bytes a pixel make 16 for 2 x 2, so three bytes are refused and the id tests false.
  EXPECT_FALSE(painter_.CreateImage(2, 2, three));
  const std::vector<std::uint8_t> pixels(16, 255);
  const ImageId image = painter_.CreateImage(2, 2, pixels);
  EXPECT_TRUE(image);
  EXPECT_EQ(painter_.ImageSize(image), glm::ivec2(2, 2));
}

}  // namespace
}  // namespace loftwing::engine

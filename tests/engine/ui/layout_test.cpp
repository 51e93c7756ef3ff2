/*
 * Checks what the UI works out for a frame: where rectangles land, how layout groups place their
 * children, and which text commands reach the painter. Tests build objects under the fixture's
 * canvas, run a frame so that layout and drawing happen, then read corners or recorded commands.
 * Those that draw lend the UI a local painter and close its frame before reading it. Expected
 * corners are in screen pixels, while the sizes and offsets given to objects are in canvas units.
 */
#include <functional>

#include "engine/render/recording_painter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/sprite_cache.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace loftwing::testing {
namespace {

using engine::RectTransform;

// Index 0 is the bottom-left corner and 2 the top-right; these two fix an unrotated rectangle. The
// tolerance absorbs rounding from the canvas scale, and the object's name tells which rectangle
// failed.
void ExpectCorners(RectTransform& rect, glm::vec2 bottomLeft, glm::vec2 topRight) {
  const auto corners = rect.worldCorners();
  EXPECT_NEAR(corners[0].x, bottomLeft.x, 1e-2f) << rect.gameObject().name();
  EXPECT_NEAR(corners[0].y, bottomLeft.y, 1e-2f) << rect.gameObject().name();
  EXPECT_NEAR(corners[2].x, topRight.x, 1e-2f) << rect.gameObject().name();
  EXPECT_NEAR(corners[2].y, topRight.y, 1e-2f) << rect.gameObject().name();
}

TEST_F(UiTest, AnchoredAndStretchedRectanglesFollowTheScreen) {
  // 200 x 100 hung from the top-right corner by its own top-right corner.
  RectTransform& badge = RectTransform::Create(runtime(), "badge", &canvas());
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  badge.SetSizeDelta({200, 100});
  badge.SetAnchoredPosition({-20, -30});
  // Fills the canvas but for margins.
  RectTransform& body = RectTransform::Create(runtime(), "body", &canvas());
  body.Stretch();
  body.SetOffsetMin({40, 50});
  body.SetOffsetMax({-40, -60});
  // Stands on the middle of the body's bottom edge.
  RectTransform& foot = RectTransform::Create(runtime(), "foot", &body);
  foot.SetAnchors({0.5f, 0}, {0.5f, 0});
  foot.SetPivot({0.5f, 0});
  foot.SetSizeDelta({100, 100});
  foot.SetAnchoredPosition({0, 10});

  RunFrames(1);
  // On the 1080 x 1920 screen the margins leave 1080 - 40 - 40 = 1000 by 1920 - 50 - 60 = 1810.
  EXPECT_EQ(body.rect().size, glm::vec2(1000, 1810));
  EXPECT_EQ(body.offsetMin(), glm::vec2(40, 50));
  EXPECT_EQ(body.offsetMax(), glm::vec2(-40, -60));
  // The badge's top-right corner is (1080 - 20, 1920 - 30) = (1060, 1890), and its size is taken
  // off from there. The foot is centred on x = 40 + 1000 / 2 = 540 and starts 10 above the body's
  // bottom edge at 50.
  ExpectCorners(badge, {860, 1790}, {1060, 1890});
  ExpectCorners(body, {40, 50}, {1040, 1860});
  ExpectCorners(foot, {490, 60}, {590, 160});

  // A taller phone, matched by width: the canvas becomes 1080 x 2400 units at 4/3 pixels each.
  ui().SetScreenSize({1440, 3200});
  RunFrames(1);
  const float s = 1440.0f / 1080.0f;
  EXPECT_FLOAT_EQ(canvas().gameObject().GetComponent<engine::Canvas>()->scaleFactor(), s);
  // The width in units stays, so the extra height, 2400 - 1920 = 480, goes to the body: 1810 + 480
  // = 2290. The badge rises by the same 480 with its anchor, and its anchored position does not
  // change.
  EXPECT_EQ(body.rect().size, glm::vec2(1000, 2290));
  ExpectCorners(badge, glm::vec2(860, 2270) * s, glm::vec2(1060, 2370) * s);
  ExpectCorners(body, glm::vec2(40, 50) * s, glm::vec2(1040, 2340) * s);
  ExpectCorners(foot, glm::vec2(490, 60) * s, glm::vec2(590, 160) * s);
  EXPECT_EQ(badge.anchoredPosition(), glm::vec2(-20, -30));

  // A script moving the local position moves the anchored position with it.
  foot.SetLocalPosition(foot.localPosition() + glm::vec3(25, 0, 0));
  EXPECT_EQ(foot.anchoredPosition(), glm::vec2(25, 10));

  EXPECT_EQ(ui().safeArea(), (engine::Rect{{0, 0}, {1440, 3200}}));
  // The second pair is a size, not a corner: 100 + 2980 = 3080.
  ui().SetSafeArea({{0, 100}, {1440, 2980}});
  EXPECT_EQ(ui().safeArea().max(), glm::vec2(1440, 3080));
}

TEST_F(UiTest, RowsColumnsAndGridsPlaceTheirChildren) {
  RectTransform& row = Box("row", canvas(), {0, 0}, {600, 100});
  auto& rowGroup = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  rowGroup.padding = {10, 10, 5, 5};
  rowGroup.spacing = 20;
  rowGroup.childForceExpandHeight = true;
  RectTransform& fixed = Box("fixed", row, {}, {100, 40});
  RectTransform& stretchy = Box("stretchy", row, {}, {50, 40});
  stretchy.gameObject().AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  // An inactive child takes neither width nor spacing; if counted, it would cost the stretchy one
  // 70 units.
  RectTransform& hidden = Box("hidden", row, {}, {50, 40});
  hidden.gameObject().SetActive(false);

  RectTransform& column = Box("column", canvas(), {0, 0}, {300, 10});
  auto& columnGroup = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  columnGroup.spacing = 10;
  columnGroup.fitHeight = true;
  columnGroup.childAlignment = engine::TextAnchor::UpperCenter;
  for (int i = 0; i < 3; ++i)
    Box("entry" + std::to_string(i), column, {}, {100, 50});

  RectTransform& grid = Box("grid", canvas(), {0, 0}, {400, 400});
  auto& gridGroup = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
  gridGroup.cellSize = {100, 80};
  gridGroup.spacing = {10, 20};
  gridGroup.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  gridGroup.constraintCount = 3;
  for (int i = 0; i < 5; ++i)
    Box("cell" + std::to_string(i), grid, {}, {1, 1});

  RunFrames(1);
  // Row: 580 wide inside the padding, 100 + 20 + 50 used; the flexible child takes the rest.
  const glm::vec2 rowLeft = Screen({-300, 0});
  // The forced height gives both children 100 - 5 - 5 = 90 in place of their own 40, hence 45 on
  // either side of the middle.
  ExpectCorners(fixed, rowLeft + glm::vec2(10, -45), rowLeft + glm::vec2(110, 45));
  ExpectCorners(stretchy, rowLeft + glm::vec2(130, -45), rowLeft + glm::vec2(590, 45));
  // Column: fitted to 3 x 50 + 2 x 10, children centred across it.
  EXPECT_EQ(column.rect().height(), 170.0f);
  // The fitted column is 170 tall about its centre, from 85 down to -85, so the third entry fills
  // the lowest 50 units.
  ExpectCorners(*RectTransform::Of(column.GetChild(2).gameObject()), Screen({-50, -85}),
                Screen({50, -35}));
  // Grid: row-major, 3 to a row.
  const glm::vec2 gridTopLeft = Screen({-200, 200});
  // Cell 4 is column 1 of row 1, counting from 0: 100 + 10 across and 80 + 20 down from the
  // corner. The cell size replaces the child's own 1 x 1.
  ExpectCorners(*RectTransform::Of(grid.GetChild(4).gameObject()),
                gridTopLeft + glm::vec2(110, -180), gridTopLeft + glm::vec2(210, -100));
  // Rebuilt at once when a script changes the branch mid-frame.
  Box("late", column, {}, {100, 50});
  // No frame runs after the new entry is added, so the height is brought up to date by this call:
  // 4 * 50 + 3 * 10 = 230.
  engine::UiSystem::RebuildLayout(column);
  EXPECT_EQ(column.rect().height(), 230.0f);
}

TEST_F(UiTest, LabelsDrawTheirRichText) {
  RectTransform& label = Box("label", canvas(), {0, 0}, {600, 100});
  auto& text = label.gameObject().AddComponent<engine::Text>();
  text.text = "<color=#FF0000FF>Red</color> text";
  text.fontSize = 50;
  text.alignment = engine::TextAnchor::MiddleCenter;
  label.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  RectTransform& mixed = Box("mixed", canvas(), {0, 300}, {600, 100});
  mixed.gameObject().AddComponent<engine::Text>().text = "<b>Play</b> now";

  engine::RecordingPainter painter(runtime().resources());
  ui().SetPainter(&painter);
  RunFrames(1);
  painter.FinishFrame();
  ui().SetPainter(nullptr);
  const engine::PaintCommand* red = painter.FindText("Red text");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->size, 50.0f);
  // The group's 0.5 multiplies the run's full alpha. Two colours of one weight stay in a single
  // command, which reports the colour of its first run, whereas the bold and regular words below
  // become two commands.
  EXPECT_EQ(red->color, engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(red->rect.min, Screen({-300, -50}));
  EXPECT_EQ(red->rect.max, Screen({300, 50}));
  // Two weights on one line: the bold word first, the rest after it.
  const engine::PaintCommand* play = painter.FindText("Play");
  const engine::PaintCommand* now = painter.FindText(" now");
  ASSERT_NE(play, nullptr);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(play->rect.min.x, Screen({-300, 0}).x);
  EXPECT_EQ(now->rect.min.x, play->rect.max.x);
  EXPECT_NE(play->font, now->font);
}

TEST_F(UiTest, ALabelIsShapedAgainOnlyWhenWhatItShowsChanges) {
  // Wide enough for every version of the text to fit without shrinking.
  RectTransform& label = Box("label", canvas(), {0, 0}, {1600, 300});
  auto& text = label.gameObject().AddComponent<engine::Text>();
  text.text = "Distance <color=#FFC93C>flown</color>";
  engine::RecordingPainter painter(runtime().resources());
  ui().SetPainter(&painter);
  // Returns a copy, so the result does not depend on the painter's later frames. When no command
  // matches, a default one stands in and no null pointer is read.
  const auto drawn = [&] {
    RunFrames(1);
    painter.FinishFrame();
    const engine::PaintCommand* command = painter.FindText("Distance");
    return command != nullptr ? *command : engine::PaintCommand{};
  };
  // This first draw does the initial shaping, so the "nothing" case starts from a settled count.
  drawn();
  const engine::FontId title = painter.FindFont(engine::fonts::kTitle);
  const engine::FontId bold = painter.FindFont(engine::fonts::kBodyBold);
  const engine::Color red(1, 0, 0, 1);
  using Command = engine::PaintCommand;
  struct Change {
    const char* what;
    std::function<void()> apply;
    bool reshapes;
    std::function<bool(const Command&)> shows;
  };
  // The changes build on one another, so their order matters. The plain red can be seen because
  // rich text is already off: with the tags parsed, the first run would still report the span's
  // colour.
  const Change changes[] = {
      {"nothing", [] {}, false, [](const Command& c) { return c.text == "Distance flown"; }},
      {"text", [&] { text.text = "Distance <color=#FFC93C>flown!</color>"; }, true,
       [](const Command& c) { return c.text == "Distance flown!"; }},
      {"colour span", [&] { text.text = "<color=#FFC93C>Distance flown!</color>"; }, true,
       [](const Command& c) { return c.color == engine::HexColor(0xFFC93C); }},
      {"size", [&] { text.fontSize = 60; }, true, [](const Command& c) { return c.size == 60; }},
      {"weight", [&] { text.bold = true; }, true, [&](const Command& c) { return c.font == bold; }},
      {"font", [&] { text.font = engine::fonts::kTitle; }, true,
       [&](const Command& c) { return c.font == title; }},
      {"rich text off", [&] { text.richText = false; }, true,
       [](const Command& c) { return c.text == "<color=#FFC93C>Distance flown!</color>"; }},
      {"colour", [&] { text.color = red; }, false,
       [&](const Command& c) { return c.color == red; }},
      {"width",
       [&] {
         label.SetSizeDelta({900, 300});
       },
       true, [](const Command& c) { return c.rect.max.x - c.rect.min.x == 900.0f; }},
      {"position",
       [&] {
         label.SetAnchoredPosition({50, 0});
       },
       false,
       [](const Command& c) {
         // The box is now 900 x 300 and centred on (50, 0), so its corner is at 50 - 450 = -400
         // and -150.
         return c.rect.min == Screen({-400, -150});
       }},
  };
  for (const Change& change : changes) {
    const std::uint64_t before = painter.textShapeCount();
    change.apply();
    const Command command = drawn();
    EXPECT_EQ(painter.textShapeCount() - before, change.reshapes ? 1u : 0u) << change.what;
    EXPECT_TRUE(change.shows(command)) << change.what;
  }
  ui().SetPainter(nullptr);
}

TEST_F(UiTest, ALabelTooLongForItsBoxShrinksToFitAsFarAsItMay) {
  engine::RecordingPainter painter(runtime().resources());
  ui().SetPainter(&painter);
  struct Case {
    const char* text;
    glm::vec2 box;
    bool wrap;
    bool shrinks;
    bool overflows;
  };
  const Case cases[] = {
      {"FLY", {400, 80}, false, false, false},
      // A single line may stand taller than a tight box: it is not shrunk for that.
      {"FLY", {400, 30}, false, false, false},
      {"TOCA PARA VOLAR", {300, 80}, false, true, false},
      {"TOCA PARA VOLAR", {300, 80}, true, true, false},
      // Too long even at the smallest size: drawn at that size, and reported.
      {"PROGRESO DEL NIVEL Y MUCHO MAS", {200, 80}, false, true, true},
      // A word wider than the box cannot wrap away.
      {"Yükseltmelerinizin", {400, 200}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.wrap ? " wrapped" : ""));
    RectTransform& box = Box("label", canvas(), {0, 0}, c.box);
    auto& label = box.gameObject().AddComponent<engine::Text>();
    label.text = c.text;
    label.font = engine::fonts::kTitle;
    label.fontSize = 56.0f;
    label.wrap = c.wrap;
    RunFrames(1);
    painter.FinishFrame();
    const engine::PaintCommand* drawn = painter.FindText(c.text);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->size < 56.0f, c.shrinks) << drawn->size;
    // Shrinking stops at this share of the requested size, even when the text is still too long.
    EXPECT_GE(drawn->size, 56.0f * engine::Text::kMinShrink);
    // The overflowing case is left out, since text held at the smallest size may pass the edge of
    // the box.
    if (c.shrinks && !c.overflows) {
      EXPECT_LE(drawn->rect.width(), c.box.x + 1.0f);
    }
    engine::SpriteCache sprites;
    EXPECT_EQ(label.FitFor({painter, 1.0f, sprites, 1.0f}).overflows, c.overflows);
    // Neighbouring cases can share a text, so the old label is destroyed and a frame run before
    // the next is made; otherwise FindText could pick up the wrong one.
    runtime().Destroy(box.gameObject());
    RunFrames(1);
  }
  ui().SetPainter(nullptr);
}

TEST_F(UiTest, AUiObjectWithoutARectTransformIsReportedAndLeftOut) {
  log().ExpectError("[Canvas] \"plain\" has no rect transform");
  log().ExpectError("[UI] \"loose\" has a graphic but no rect transform");
  runtime().CreateObject("plain").AddComponent<engine::Canvas>();
  // This one sits under a working canvas, so the missing rect transform is what keeps it from
  // being drawn or hit.
  runtime().CreateObject("loose", &canvas()).AddComponent<engine::Image>();
  engine::RecordingPainter painter(runtime().resources());
  ui().SetPainter(&painter);
  RunFrames(2);
  painter.FinishFrame();
  EXPECT_TRUE(painter.lastFrame().empty());
  EXPECT_EQ(ui().events().Raycast(Screen({0, 0})), nullptr);
}

}  // namespace
}  // namespace loftwing::testing

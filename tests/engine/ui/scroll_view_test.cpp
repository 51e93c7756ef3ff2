#include "engine/ui/scroll_view.h"

#include "engine/render/recording_painter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "ui_test.h"

namespace loftwing::testing {
namespace {

using engine::RectTransform;

// A 400 x 400 list in the middle of the screen, with six rows of 200 from the top of the content:
// two rows show, the content can scroll 800 units.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    engine::Image& frame = Panel("list", canvas(), {0, 0}, {400, 400});
    view_ = &frame.gameObject().AddComponent<engine::ScrollView>();
    view_->horizontal = false;
    content_ = &RectTransform::Create(runtime(), "content", &frame.transform());
    content_->SetAnchors({0, 1}, {1, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetSizeDelta({0, 0});
    auto& rows = content_->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    rows.fitHeight = true;
    rows.childForceExpandWidth = true;
    for (int i = 0; i < 6; ++i) {
      rows_.push_back(&Panel("row" + std::to_string(i), *content_, {}, {10, 200}));
      rows_.back()->color = engine::Color(0.1f * static_cast<float>(i), 0.5f, 0.5f, 1.0f);
    }
    view_->SetContent(content_);
    RunFrames(1);
  }
  float scrolled() const { return content_->anchoredPosition().y; }

  engine::ScrollView* view_ = nullptr;
  RectTransform* content_ = nullptr;
  std::vector<engine::Image*> rows_;
};

TEST_F(ScrollViewTest, ClipsItsContentInDrawingAndPointerHits) {
  EXPECT_EQ(ui().events().Raycast(Screen({0, -100})), rows_[1]);
  // Row 2 lies just below the view: drawn clipped, and not hit.
  EXPECT_EQ(ui().events().Raycast(Screen({0, -300})), nullptr);

  engine::RecordingPainter painter(runtime().resources());
  painter.SetCanvasSize(ui().screenSize());
  ui().SetPainter(&painter);
  RunFrames(1);
  painter.FinishFrame();
  int rowsDrawn = 0;
  for (const engine::PaintCommand& command : painter.lastFrame()) {
    if (command.color.g != 0.5f)
      continue;
    ++rowsDrawn;
    EXPECT_EQ(command.clip.min, Screen({-200, -200}));
    EXPECT_EQ(command.clip.max, Screen({200, 200}));
  }
  EXPECT_EQ(rowsDrawn, 6);
  ui().SetPainter(nullptr);
}

TEST_F(ScrollViewTest, DragsGlideAndSpringBackIntoRange) {
  EXPECT_FLOAT_EQ(view_->normalizedPosition().y, 1.0f);
  const int frames = engine::ScriptDrag(input(), Screen({0, -100}), Screen({0, 200}), 6);
  RunFrames(frames - 1);
  EXPECT_FLOAT_EQ(scrolled(), 300.0f);  // the content followed the finger
  RunFrames(2);
  EXPECT_GT(scrolled(), 300.0f);  // and keeps going after the release
  RunFrames(180);
  EXPECT_EQ(view_->velocity(), glm::vec2(0.0f));
  EXPECT_GE(scrolled(), 300.0f);
  EXPECT_LE(scrolled(), 800.0f);

  view_->SetVerticalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(scrolled(), 0.0f);
  // Pulled down past the top, the list moves less than the finger and springs back.
  RunFrames(engine::ScriptDrag(input(), Screen({0, 100}), Screen({0, -200}), 6) - 1);
  EXPECT_LT(scrolled(), -50.0f);
  EXPECT_GT(scrolled(), -300.0f);
  RunFrames(90);
  EXPECT_NEAR(scrolled(), 0.0f, 1e-3f);

  view_->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(scrolled(), 800.0f);
  RunFrames(1);
  EXPECT_EQ(ui().events().Raycast(Screen({0, -100})), rows_[5]);
}

}  // namespace
}  // namespace loftwing::testing

#include "engine/ui/hole_mask.h"

#include <gtest/gtest.h>

#include "engine/render/recording_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "ui_test.h"

namespace loftwing::testing {
namespace {

// A button under a full-screen mask whose hole is cut around the button.
class HoleMaskTest : public UiTest {
 protected:
  HoleMaskTest() {
    engine::Image& target = Panel("target", canvas(), {100, -200}, {200, 100});
    target.gameObject().AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks_; });
    engine::RectTransform& cover = engine::RectTransform::Create(runtime(), "mask", &canvas());
    cover.Stretch();
    mask_ = &cover.gameObject().AddComponent<engine::HoleMask>();
    mask_->padding = 10.0f;
    mask_->color = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    RunFrames(1);
    const auto corners = target.rectTransform()->worldCorners();
    mask_->CutAround({corners[0], corners[2]});
  }

  engine::HoleMask* mask_ = nullptr;
  int clicks_ = 0;
};

TEST_F(HoleMaskTest, TouchesInTheHoleReachTheControlBelowAndOthersAreHeldBack) {
  struct Case {
    glm::vec2 at;
    bool passes;  // the mask lets the touch through
    int clicks;
  };
  const Case cases[] = {
      {{100, -200}, true, 1},    // the target's centre
      {{205, -245}, true, 0},    // in the padding, beyond the target's own edge
      {{100, -30}, false, 0},    // above the hole
      {{-300, -200}, false, 0},  // beside it
  };
  for (const Case& c : cases) {
    const int before = clicks_;
    Tap(c.at);
    EXPECT_EQ(clicks_ - before, c.clicks) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(ui().events().Raycast(Screen(c.at)) != mask_, c.passes) << c.at.x << ", " << c.at.y;
  }
  mask_->ClearHole();
  Tap({100, -200});
  EXPECT_EQ(clicks_, 1) << "without a hole the mask holds every touch back";
}

TEST_F(HoleMaskTest, DrawsEverywhereButTheHole) {
  engine::RecordingPainter painter(runtime().resources());
  painter.SetCanvasSize(ui().screenSize());
  ui().SetPainter(&painter);
  RunFrames(1);
  painter.FinishFrame();
  float dimArea = 0.0f;
  for (const engine::PaintCommand& command : painter.lastFrame()) {
    if (command.color.a != 0.5f)
      continue;
    dimArea += command.rect.width() * command.rect.height();
    // No band reaches into the hole (the target plus 10 on each side).
    const engine::PaintRect hole{Screen({-10, -260}), Screen({210, -140})};
    const bool overlaps = command.rect.min.x < hole.max.x && command.rect.max.x > hole.min.x &&
                          command.rect.min.y < hole.max.y && command.rect.max.y > hole.min.y;
    EXPECT_FALSE(overlaps);
  }
  EXPECT_FLOAT_EQ(dimArea, 1080.0f * 1920.0f - 220.0f * 120.0f);
  ui().SetPainter(nullptr);
}

}  // namespace
}  // namespace loftwing::testing

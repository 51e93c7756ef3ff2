/*
 * Checks the canvas helpers, the safe-area adjuster, the panel base and the animation manager on
 * rectangles built under one test canvas. Each test builds a small tree with Box or Object, calls
 * the helper under test, and reads back positions, offsets or components. Helpers that answer at
 * once are checked without running a frame, while the safe-area and animation tests must run
 * frames before their results show.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/ui_animation/adjust_rect_transform_for_safe_area.h"
#include "game/framework/ui_animation/canvas_utilities.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "ui_framework_test.h"

namespace loftwing::testing {
namespace {

using game::CanvasUtilities;
using CanvasPanelsTest = UiFrameworkTest;

TEST_F(CanvasPanelsTest, CanvasAndCameraAreFoundUpTheTree) {
  engine::RectTransform& leaf = Box("leaf", Box("row", canvas()));
  EXPECT_EQ(CanvasUtilities::GetCanvas(leaf), canvas().gameObject().GetComponent<engine::Canvas>());
  // The canvas is found through two levels of parents, but it yields no camera until it is
  // switched to ScreenSpaceCamera and given one below.
  EXPECT_EQ(CanvasUtilities::GetCanvasCamera(leaf), nullptr);
  engine::GameObject& loose = runtime().CreateObject("loose");
  EXPECT_EQ(CanvasUtilities::GetCanvas(loose.transform()), nullptr);
  EXPECT_EQ(CanvasUtilities::GetCanvasCamera(loose.transform()), nullptr);

  auto& camera = runtime().CreateObject("camera").AddComponent<engine::Camera>();
  auto* own = canvas().gameObject().GetComponent<engine::Canvas>();
  own->renderMode = engine::RenderMode::ScreenSpaceCamera;
  own->SetWorldCamera(&camera);
  EXPECT_EQ(CanvasUtilities::GetCanvasCamera(leaf), &camera);
}

TEST_F(CanvasPanelsTest, SwitchToRectTransformPlacesOnePivotOverTheOther) {
  engine::RectTransform& bar = Box("bar", canvas(), {0, 800}, {1080, 200});
  // Half scale makes the slot's offset of (-300, 20) inside the bar count as (-150, 10) on the
  // canvas, so copying the anchored position across would miss.
  bar.SetLocalScale({0.5f, 0.5f, 1.0f});
  engine::RectTransform& coinSlot = Box("slot", bar, {-300, 20}, {80, 80});
  engine::RectTransform& popup = Box("popup", canvas(), {100, -200}, {800, 800});
  engine::RectTransform& coin = Box("coin", popup, {0, 0}, {60, 60});
  // An off-centre pivot makes the conversion depend on the coin's own pivot, since that is the
  // point that has to land on the slot's.
  coin.SetPivot({0.2f, 0.7f});
  coin.SetAnchoredPosition(CanvasUtilities::SwitchToRectTransform(coinSlot, coin));
  // No frame runs between the move and the comparison, so both chains are refreshed by hand before
  // world positions are read.
  coinSlot.RefreshChain();
  coin.RefreshChain();
  EXPECT_NEAR(coin.position().x, coinSlot.position().x, 1e-3f);
  EXPECT_NEAR(coin.position().y, coinSlot.position().y, 1e-3f);
}

TEST_F(CanvasPanelsTest, SafeAreaPanelsKeepClearOfTheInsetsAtEveryScreenScale) {
  struct Case {
    glm::vec2 screen;
    engine::Rect safe;
  };
  // The same phone at two pixel densities: 100 reference units at the bottom, 120 at the top.
  for (const Case& c :
       {Case{{1080, 1920}, {{0, 100}, {1080, 1700}}}, Case{{540, 960}, {{0, 50}, {540, 850}}}}) {
    // The second screen has half the pixels: its top inset is 960 - 50 - 850 = 60 and its bottom
    // inset 50. Divided by the scale of 0.5 they give 120 and 100, the same as on the first
    // screen.
    engine::UiSystem::Of(runtime()).SetScreenSize(c.screen);
    engine::UiSystem::Of(runtime()).SetSafeArea(c.safe);
    engine::RectTransform& panel = Box("panel", canvas());
    panel.Stretch();
    // The left offset of 12 must survive, which shows that the adjuster changes only the vertical
    // offsets here.
    panel.SetOffsetMin({12, 0});
    panel.gameObject().AddComponent<game::AdjustRectTransformForSafeArea>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(panel.offsetMin().y, 100.0f);
    EXPECT_FLOAT_EQ(panel.offsetMax().y, -120.0f);
    EXPECT_EQ(panel.offsetMin().x, 12.0f);
  }
}

TEST_F(CanvasPanelsTest, PanelBaseKeepsTheGroupItFindsOrAdds) {
  auto& bare = Object("bare").AddComponent<game::UIPanelBase>();
  engine::CanvasGroup& added = bare.CG();
  EXPECT_EQ(&bare.CG(), &added);
  EXPECT_EQ(bare.RectT(), engine::RectTransform::Of(bare.gameObject()));
  engine::GameObject& grouped = Object("grouped");
  auto& own = grouped.AddComponent<engine::CanvasGroup>();
  EXPECT_EQ(&grouped.AddComponent<game::UIPanelBase>().CG(), &own);
}

TEST_F(CanvasPanelsTest, ManagerPulsesScaleAndMovesY) {
  auto& manager =
      runtime().CreateObject("UIAnimationManager").AddComponent<game::UIAnimationManager>();
  engine::RectTransform& badge = Box("badge", canvas());
  badge.SetLocalScale({2, 2, 1});
  // The 1.5 multiplies the scale the badge already has: 2 grows to 3 at half time, 15 frames of
  // 1/60 s, and is back at exactly 2 once the 0.5 s are over.
  manager.AnimationScale(badge, 1.5f, 0.5f, engine::Ease::OutSine);
  RunFrames(15);
  EXPECT_NEAR(badge.localScale().x, 3.0f, 1e-4f);
  RunFrames(20);
  EXPECT_EQ(badge.localScale(), glm::vec3(2, 2, 1));

  engine::RectTransform& banner = Box("banner", canvas());
  manager.AnimationRectMoveY(banner, 300.0f, 0.3f, engine::Ease::InSine);
  engine::GameObject& flag = runtime().CreateObject("flag");
  manager.AnimationMoveY(flag.transform(), 4.0f, 0.3f, engine::Ease::Linear);
  RunFrames(25);
  EXPECT_EQ(banner.anchoredPosition().y, 300.0f);
  EXPECT_EQ(flag.transform().localPosition().y, 4.0f);
}

}  // namespace
}  // namespace loftwing::testing

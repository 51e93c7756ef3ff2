// The render scale's choice as frame times come in: held at full size where the budget holds (and
// through hitches and jitter), lowered at once on a slow device but never below half, settling on
// the largest scale that holds, and back up once the load is gone; the fixed qualities ignore the
// clock.

#include "engine/render/render_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace loftwing::engine {
namespace {

constexpr float kVsync = 1.0f / 60.0f;

// A frame of `seconds` of work shown at the next vsync, as a phone's display does.
float Presented(float seconds) {
  return std::ceil(seconds / kVsync - 1e-3f) * kVsync;
}

TEST(RenderScaleTest, TheScaleFollowsTheFrameTimeWithHysteresis) {
  const struct {
    const char* name;
    RenderQuality quality;
    // The frame time at a frame number and the scale it was drawn at.
    std::function<float(int frame, float scale)> frameTime;
    int frames;
    float lowest, highest;  // where the scale ends
    int mostChanges;
  } cases[] = {
      {"a desktop holding 60 fps", RenderQuality::Automatic, [](int, float) { return kVsync; },
       1200, 1.0f, 1.0f, 0},
      {"jitter around the budget", RenderQuality::Automatic,
       [](int frame, float) { return frame % 2 == 0 ? 0.013f : 0.0195f; }, 1200, 1.0f, 1.0f, 0},
      {"one stall of half a second", RenderQuality::Automatic,
       [](int frame, float) { return frame == 200 ? 0.5f : kVsync; }, 1200, 1.0f, 1.0f, 0},
      {"a scene load's three long frames", RenderQuality::Automatic,
       [](int frame, float) { return frame >= 200 && frame < 203 ? 0.1f : kVsync; }, 1200, 1.0f,
       1.0f, 0},
      {"a phone's software renderer at 10 fps, whatever the scale", RenderQuality::Automatic,
       [](int, float) { return 0.1f; }, 1200, 0.5f, 0.5f, 1},
      {"a phone whose pixels cost 64 ms a frame at full size", RenderQuality::Automatic,
       [](int, float scale) { return Presented(0.004f + 0.06f * scale * scale); }, 1200, 0.5f, 0.5f,
       1},
      // 22 ms at full size: a step down holds 60 fps, and the raises that miss it are taken back,
      // each less often than the last.
      {"a device just over the budget", RenderQuality::Automatic,
       [](int, float scale) { return Presented(0.022f * scale * scale); }, 3600, 0.75f, 0.9f, 10},
      {"a heavy scene that ends", RenderQuality::Automatic,
       [](int frame, float scale) {
         return frame < 600 ? Presented(0.05f * scale * scale) : kVsync;
       },
       1800, 1.0f, 1.0f, 8},
      {"high keeps full size on a slow device", RenderQuality::High,
       [](int, float) { return 0.1f; }, 600, 1.0f, 1.0f, 0},
      {"low keeps half size on a quick one", RenderQuality::Low, [](int, float) { return kVsync; },
       600, 0.5f, 0.5f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScaleController controller;
    controller.SetQuality(c.quality);
    float scale = controller.scale();
    int changes = 0;
    for (int frame = 0; frame < c.frames; ++frame) {
      const float next = controller.Update(c.frameTime(frame, scale));
      EXPECT_GE(next, RenderScaleController::kMinScale);
      EXPECT_LE(next, 1.0f);
      changes += next != scale ? 1 : 0;
      scale = next;
    }
    EXPECT_GE(scale, c.lowest - 1e-4f);
    EXPECT_LE(scale, c.highest + 1e-4f);
    EXPECT_LE(changes, c.mostChanges);
  }
}

TEST(RenderScaleTest, APinnedQualityWinsOverThePlayersChoice) {
  RenderScaleController controller;
  controller.Pin(RenderQuality::High);
  controller.SetQuality(RenderQuality::Low);
  for (int frame = 0; frame < 300; ++frame)
    EXPECT_EQ(controller.Update(0.1f), 1.0f);
}

TEST(RenderScaleTest, QualitiesReadAndWriteByTheirNames) {
  for (const RenderQuality q :
       {RenderQuality::Automatic, RenderQuality::High, RenderQuality::Low}) {
    RenderQuality read = RenderQuality::High;
    EXPECT_TRUE(ParseRenderQuality(RenderQualityName(q), read));
    EXPECT_EQ(read, q);
  }
  RenderQuality kept = RenderQuality::Low;
  EXPECT_FALSE(ParseRenderQuality("ultra", kept));
  EXPECT_EQ(kept, RenderQuality::Low);
}

}  // namespace
}  // namespace loftwing::engine

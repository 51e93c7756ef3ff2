// Lines, the pulsing ring drawn with one, and labels in the world, as the render system gathers
// and paints them headless.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/circle_drawer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/world_text.h"
#include "engine/tween/sequence.h"
#include "support/headless_test.h"

namespace loftwing::engine {
namespace {

// Runs the render system over a renderer that draws nothing, so a test sets up objects, runs
// frames and reads what the last one gathered: line vertices from the render system, paint
// commands from the renderer's recorder. The camera is never moved: it sits at the origin looking
// along +z, and the expected positions, facings and sizes below rely on that.
class LinesAndLabelsTest : public testing::HeadlessTest {
 protected:
  LinesAndLabelsTest()
      : render_(runtime().AddSystem<RenderSystem>(
            runtime(), std::make_unique<NullRenderer>(runtime().resources()))) {
    GameObject& eye = runtime().CreateObject("Main Camera");
    eye.setTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().fieldOfView = 60.0f;
  }

  const std::vector<EffectVertex>& lines() const { return render_.lastFrame().lines; }
  std::span<const PaintCommand> painted() {
    // The cast holds because the constructor installs a NullRenderer; another renderer there would
    // make it invalid.
    return static_cast<NullRenderer&>(render_.renderer()).recordingPainter().lastFrame();
  }

  RenderSystem& render_;
};

TEST_F(LinesAndLabelsTest, ALineIsAStripThroughItsPointsInItsObjectsSpaceFacingTheCamera) {
  GameObject& object = runtime().CreateObject("line");
  object.transform().SetPosition({0.0f, 0.0f, 10.0f});
  object.transform().SetLocalScale(glm::vec3(2.0f));
  auto& line = object.AddComponent<LineRenderer>();
  line.startWidth = line.endWidth = 0.2f;
  const std::vector<glm::vec3> points = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  line.SetPositions(points);
  RunFrames(1);
  ASSERT_EQ(lines().size(), 2u * 6u);  // two segments of two triangles
  // The first quad's a and b edges sit either side of the first point, scaled and moved.
  const glm::vec3 a = lines()[0].position;
  const glm::vec3 b = lines()[1].position;
  EXPECT_NEAR(glm::length((a + b) * 0.5f - glm::vec3(-2, 0, 10)), 0.0f, 1e-4f);
  // The object's scale of 2 stretches the points but not the width: the first point goes from x =
  // -1 to x = -2 while the strip stays 0.2 across.
  EXPECT_NEAR(glm::length(b - a), 0.2f, 1e-4f);
  // Square to the view of the point, so the strip shows its face.
  EXPECT_NEAR(glm::dot(glm::normalize(b - a), glm::normalize(glm::vec3(-2, 0, 10))), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(lines()[0].uv.y, -1.0f);
  EXPECT_FLOAT_EQ(lines()[1].uv.y, 1.0f);

  line.loop = true;
  RunFrames(1);
  EXPECT_EQ(lines().size(), 3u * 6u);  // and back to the first point
  // World space drops the object's position and scale, so the first point is expected at (-1, 0,
  // 0) itself rather than at (-2, 0, 10).
  line.useWorldSpace = true;
  RunFrames(1);
  EXPECT_NEAR(glm::length((lines()[0].position + lines()[1].position) * 0.5f - points[0]), 0.0f,
              1e-4f);
  // One point makes no segment, even with loop still on, so nothing is gathered.
  line.SetPositionCount(1);
  RunFrames(1);
  EXPECT_TRUE(lines().empty());
}

TEST_F(LinesAndLabelsTest, TheRingClosesOnItsFirstPointAndPulsesUntilItsObjectIsGone) {
  GameObject& object = runtime().CreateObject("ring");
  object.transform().SetPosition({0.0f, 0.0f, 10.0f});
  object.transform().SetLocalScale(glm::vec3(0.5f));
  auto& ring = object.AddComponent<CircleDrawer>();
  ring.radius = 2.0f;
  ring.numSegments = 8;
  RunFrames(1);
  const auto* line = object.GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  // Eight segments need nine points because the last repeats the first. The points are in the
  // object's own space, so they lie at the full radius of 2 despite its scale of 0.5, and point 2,
  // at 2 x 45 degrees, is a quarter turn round in the xz plane.
  ASSERT_EQ(line->positionCount(), 9);
  EXPECT_NEAR(glm::length(line->GetPosition(0) - glm::vec3(2, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(line->GetPosition(2) - glm::vec3(0, 0, 2)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(line->GetPosition(8) - line->GetPosition(0)), 0.0f, 1e-5f);

  // Time adds up from one call to the next. Adding a half rounds to the nearest frame where the
  // cast alone would cut down: 0.5 s is 30 frames.
  const auto scaleAfter = [&](float seconds) {
    RunFrames(static_cast<int>(seconds * 60.0f + 0.5f));
    return object.transform().localScale().x;
  };
  // A pulse takes one second, half out and half back. The three readings fall at about 0.5, 1.0
  // and 4.5 s: a peak, the start again, and the fifth pulse's peak.
  EXPECT_NEAR(scaleAfter(0.5f), 0.6f, 0.01f);  // 1.2 times its own scale
  EXPECT_NEAR(scaleAfter(0.5f), 0.5f, 0.01f);
  EXPECT_NEAR(scaleAfter(3.5f), 0.6f, 0.01f);  // and on, pulse after pulse
  // The Ref does not keep the sequence alive; it turns false once the sequence is gone, which
  // shows that the pulse ends with its ring.
  const Ref<Sequence> pulse(ring.sequence());
  ASSERT_TRUE(pulse);
  runtime().Destroy(object);
  RunFrames(2);
  EXPECT_FALSE(pulse);
}

TEST_F(LinesAndLabelsTest, ARingOfTooFewSegmentsIsATriangleAndSaysSo) {
  GameObject& object = runtime().CreateObject("flat ring");
  auto& ring = object.AddComponent<CircleDrawer>();
  ring.numSegments = 0;
  RunFrames(1);
  // Four points are three segments and the repeated first point, so a count of 0 is raised to 3.
  EXPECT_EQ(object.GetComponent<LineRenderer>()->positionCount(), 4);
  EXPECT_TRUE(log().Contains("asks for 0 segments"));
}

TEST_F(LinesAndLabelsTest, AWorldLabelIsPaintedWhereItsPointFallsAtItsSizeThere) {
  GameObject& object = runtime().CreateObject("label");
  auto& label = object.AddComponent<WorldText>();
  label.text = "+10";
  label.size = 1.0f;
  const glm::vec2 canvas = render_.painter().canvasSize();
  // The vertical field of view of 60 degrees spans 2 tan(30) metres per metre of depth.
  const float metresHighAt10 = 2.0f * 10.0f * std::tan(glm::radians(30.0f));
  struct Case {
    glm::vec3 at;
    glm::vec2 centre;
    float pixels;
  };
  // On a canvas 1920 high, a one metre label at depth 10 is 1920 / 11.547, about 166 pixels, and
  // half that at depth 20. The last case lifts it a quarter of the view's height, to 0.75 of the
  // canvas, as canvas y grows upward.
  const Case cases[] = {
      {{0, 0, 10}, canvas * 0.5f, canvas.y / metresHighAt10},
      {{0, 0, 20}, canvas * 0.5f, canvas.y / metresHighAt10 * 0.5f},
      {{0, metresHighAt10 * 0.25f, 10},
       {canvas.x * 0.5f, canvas.y * 0.75f},
       canvas.y / metresHighAt10},
  };
  for (const Case& c : cases) {
    object.transform().SetPosition(c.at);
    RunFrames(1);
    ASSERT_EQ(painted().size(), 1u);
    const PaintCommand& text = painted()[0];
    EXPECT_EQ(text.text, "+10");
    EXPECT_NEAR(text.size, c.pixels, 0.01f);
    EXPECT_NEAR(text.rect.center().x, c.centre.x, 1.0f);
    EXPECT_NEAR(text.rect.center().y, c.centre.y, 1.0f);
  }
  object.transform().SetPosition({0, 0, -5});  // behind the camera
  RunFrames(1);
  EXPECT_TRUE(painted().empty());
  object.transform().SetPosition({0, 0, 10});
  // Back in view at depth 10, so only the zero alpha can keep the label from being painted.
  label.color.a = 0.0f;
  RunFrames(1);
  EXPECT_TRUE(painted().empty());
}

}  // namespace
}  // namespace loftwing::engine

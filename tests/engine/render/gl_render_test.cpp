// The OpenGL path end to end, on whatever GL the machine has (without a display SDL renders
// offscreen): a frame is drawn and read back, and its pixels show the sky, a mesh and 2D paint
// where the engine's conventions put them. Skipped where no GL window can be made.

#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "support/headless_test.h"

// g++ names AddressSanitizer builds by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define LOFTWING_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOFTWING_ASAN 1
#endif
#endif
#if defined(LOFTWING_ASAN)
#include <sanitizer/lsan_interface.h>
// The GL driver keeps allocations of its own for the life of the process; they are not ours.
#define LOFTWING_IGNORE_DRIVER_LEAKS_BEGIN() __lsan_disable()
#define LOFTWING_IGNORE_DRIVER_LEAKS_END() __lsan_enable()
#else
#define LOFTWING_IGNORE_DRIVER_LEAKS_BEGIN() ((void)0)
#define LOFTWING_IGNORE_DRIVER_LEAKS_END() ((void)0)
#endif

namespace loftwing::engine {
namespace {

struct Pixel {
  int r, g, b;
};

class GlRenderTest : public testing::HeadlessTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LOFTWING_IGNORE_DRIVER_LEAKS_BEGIN();
    SdlWindowOptions options;
    options.width = 90;
    options.height = 160;
    options.gles = GetParam();
    options.vsync = false;
    auto backend = SdlBackend::Create(options);
    if (!backend)
      GTEST_SKIP() << backend.error();
    backend_ = std::move(backend).value();
    SdlBackend* sdl = backend_.get();
    auto renderer = GlRenderer::Create(
        &SdlBackend::GetProcAddress, sdl->gles(), [sdl] { return sdl->drawableSize(); },
        runtime().resources());
    ASSERT_TRUE(renderer) << renderer.error();
    renderer_ = renderer.value().get();
    // Render tests compare pixels: the frame time of a busy machine must not shrink the view.
    renderer_->PinRenderQuality(RenderQuality::High);
    sdl->AttachInput(runtime().AddSystem<Input>());
    render_ = &runtime().AddSystem<RenderSystem>(runtime(), std::move(renderer).value());
  }

  void TearDown() override {
    HeadlessTest::TearDown();
    backend_.reset();
    LOFTWING_IGNORE_DRIVER_LEAKS_END();
  }

  Pixel At(const std::vector<std::uint8_t>& rgba, glm::ivec2 size, int x, int yFromBottom) {
    const auto i = static_cast<std::size_t>(((size.y - 1 - yFromBottom) * size.x + x) * 4);
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }

  // A camera looking along +z at an unlit red box left of the middle, without fog.
  void AddCameraAndRedBox() {
    GameObject& eye = runtime().CreateObject("Main Camera");
    eye.setTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().fieldOfView = 60.0f;
    Material red;
    red.color = HexColor(0xFF0000);
    red.lit = false;
    render_->settings().fog = false;
    // Left of the view in the left-handed world is -x.
    GameObject& box = runtime().CreateObject("box");
    box.transform().SetPosition({-1.2f, 0.0f, 8.0f});
    box.AddComponent<MeshRenderer>(MakeBox(glm::vec3(2.0f)), red);
  }

  // One frame as the app loop runs it, read back before its swap.
  std::vector<std::uint8_t> DrawFrame(glm::ivec2& size) {
    backend_->PollEvents(runtime());
    runtime().Frame(1.0f / 60.0f);
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(renderer_->ReadPixels(rgba, size));
    backend_->Present();
    return rgba;
  }

  // Two frames with `paint` painted over each in 2D; the pixels of the second.
  std::vector<std::uint8_t> DrawTwoFrames(const std::function<void(Painter2D&)>& paint,
                                          glm::ivec2& size) {
    backend_->PollEvents(runtime());
    paint(render_->painter());
    runtime().Frame(1.0f / 60.0f);
    backend_->Present();
    paint(render_->painter());
    return DrawFrame(size);
  }

  // The sky's gradient from the horizon up, and the red box left of the middle.
  void ExpectSkyAndBox(const std::vector<std::uint8_t>& rgba, glm::ivec2 size) {
    const Pixel top = At(rgba, size, size.x / 2, size.y - 2);
    EXPECT_GT(top.b, top.r + 60);  // the zenith's deep blue
    const Pixel horizon = At(rgba, size, size.x / 2, size.y / 2 + 2);
    EXPECT_GT(horizon.b, 200);  // the lighter horizon
    EXPECT_GT(horizon.r, top.r);
    const Pixel left = At(rgba, size, size.x / 4, size.y / 2);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.g, 40);
    const Pixel right = At(rgba, size, size.x * 3 / 4, size.y / 2);
    EXPECT_LT(right.r, 200);
  }

  std::unique_ptr<SdlBackend> backend_;
  GlRenderer* renderer_ = nullptr;
  RenderSystem* render_ = nullptr;
};

TEST_P(GlRenderTest, FrameShowsSkyMeshAndPaintWhereTheyBelong) {
  AddCameraAndRedBox();
  glm::ivec2 size(0);
  const std::vector<std::uint8_t> rgba = DrawTwoFrames(
      [](Painter2D& painter) {
        painter.FillRect({{0, 0}, {12, 12}}, HexColor(0x00FF00));
      },
      size);
  ASSERT_GT(size.x, 20);
  const Pixel corner = At(rgba, size, 3, 3);
  EXPECT_GT(corner.g, 200);
  EXPECT_LT(corner.r, 60);
  ExpectSkyAndBox(rgba, size);
}

TEST_P(GlRenderTest, AHalfSizeSceneFillsTheWindowUnderFullSizePaint) {
  renderer_->PinRenderQuality(RenderQuality::Low);
  AddCameraAndRedBox();
  // A column one pixel wide, on an odd pixel: a half-size drawing could not place it alone.
  constexpr int kColumn = 61;
  glm::ivec2 size(0);
  const std::vector<std::uint8_t> rgba = DrawTwoFrames(
      [](Painter2D& painter) {
        painter.FillRect({{kColumn, 20}, {kColumn + 1, 60}}, HexColor(0x00FF00));
      },
      size);
  ASSERT_GT(size.x, kColumn + 2);
  EXPECT_EQ(renderer_->renderScale(), RenderScaleController::kMinScale);
  EXPECT_TRUE(log().Contains("the 3D view draws at " + std::to_string(size.x / 2) + "x" +
                             std::to_string(size.y / 2) + " of "));
  ExpectSkyAndBox(rgba, size);
  // The stretched scene reaches the window's far corner.
  const Pixel corner = At(rgba, size, size.x - 1, size.y - 1);
  EXPECT_GT(corner.b, corner.r + 60);
  const Pixel on = At(rgba, size, kColumn, 40);
  EXPECT_GT(on.g, 240);
  EXPECT_LT(on.r, 16);
  EXPECT_LT(on.b, 16);
  for (const int beside : {kColumn - 1, kColumn + 1}) {
    const Pixel off = At(rgba, size, beside, 40);
    EXPECT_GT(off.b, 150) << beside;  // the sky, untouched by the kColumn
  }
}

TEST_P(GlRenderTest, ALineIsDrawnAcrossTheViewAtItsWidth) {
  GameObject& eye = runtime().CreateObject("Main Camera");
  eye.setTag(Camera::kMainCameraTag);
  eye.AddComponent<Camera>().fieldOfView = 60.0f;
  render_->settings().fog = false;
  GameObject& object = runtime().CreateObject("line");
  object.transform().SetPosition({0.0f, 0.0f, 8.0f});
  auto& line = object.AddComponent<LineRenderer>();
  // A tenth of the view's height at that depth: 2 tan(30 degrees) x 8 metres.
  line.startWidth = line.endWidth = 0.1f * 2.0f * 8.0f * std::tan(glm::radians(30.0f));
  line.startColor = line.endColor = HexColor(0xFF0000);
  const std::vector<glm::vec3> points = {{-20, 0, 0}, {20, 0, 0}};
  line.SetPositions(points);
  backend_->PollEvents(runtime());
  runtime().Frame(1.0f / 60.0f);
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size(0);
  ASSERT_TRUE(renderer_->ReadPixels(rgba, size));
  backend_->Present();
  for (const int x : {2, size.x / 2, size.x - 3}) {
    const Pixel on = At(rgba, size, x, size.y / 2);
    EXPECT_GT(on.r, 200) << x;
    EXPECT_LT(on.b, 60) << x;
  }
  // Its edges lie a twentieth of the height either side of the middle.
  const Pixel above = At(rgba, size, size.x / 2, size.y / 2 + size.y / 10);
  EXPECT_LT(above.r, 200);
  EXPECT_GT(above.b, 150);
}

// The first frame waits only for the sky and the painter; the mesh, shadow and effect programs
// follow one a frame, and a mesh shown once they are in draws with the uniforms they looked up.
TEST_P(GlRenderTest, ProgramsTheFirstFrameDoesNotDrawAreBuiltOneAFrameAfterIt) {
  EXPECT_EQ(renderer_->programsPending(), 3);
  glm::ivec2 size(0);
  for (const int pending : {3, 2, 1, 0}) {
    DrawFrame(size);
    EXPECT_EQ(renderer_->programsPending(), pending);
  }
  AddCameraAndRedBox();
  const std::vector<std::uint8_t> rgba = DrawFrame(size);
  const Pixel left = At(rgba, size, size.x / 4, size.y / 2);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.g, 40);
}

// A mesh and a line on the very first frame: their programs are built for those draws, which
// show, and the queue then skips them.
TEST_P(GlRenderTest, AProgramDrawnBeforeItsTurnIsBuiltForThatDraw) {
  AddCameraAndRedBox();
  GameObject& object = runtime().CreateObject("line");
  object.transform().SetPosition({0.0f, 3.0f, 8.0f});
  auto& line = object.AddComponent<LineRenderer>();
  line.startWidth = line.endWidth = 0.5f;
  line.startColor = line.endColor = HexColor(0x00FF00);
  const std::vector<glm::vec3> points = {{-20, 0, 0}, {20, 0, 0}};
  line.SetPositions(points);

  glm::ivec2 size(0);
  const std::vector<std::uint8_t> rgba = DrawFrame(size);
  EXPECT_EQ(renderer_->programsPending(), 1);  // the shadow's, no sun casting here
  const Pixel box = At(rgba, size, size.x / 4, size.y / 2);
  EXPECT_GT(box.r, 200);
  EXPECT_LT(box.g, 40);
  bool lineShows = false;
  for (int y = size.y / 2; y < size.y; ++y) {
    const Pixel p = At(rgba, size, size.x / 2, y);
    lineShows = lineShows || (p.g > 200 && p.r < 60 && p.b < 60);
  }
  EXPECT_TRUE(lineShows);
  DrawFrame(size);
  EXPECT_EQ(renderer_->programsPending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlRenderTest, ::testing::Values(false, true),
                         [](const auto& context) { return context.param ? "Es30" : "Core33"; });

}  // namespace
}  // namespace loftwing::engine

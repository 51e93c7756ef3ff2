/*
 * Checks what the render system gathers into a RenderFrame, and the meshes that frames are made
 * of, without a GPU. The fixture tests place objects, lights or paint, run frames, and then read
 * the last frame's draw lists and sun or the null renderer's recording. A change to the scene
 * shows in the frame only after another RunFrames. The mesh tests need no runtime: they build
 * primitives, a terrain strip and JSON meshes and inspect their vertices and indices directly.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/primitives.h"
#include "support/headless_test.h"

namespace loftwing::engine {
namespace {

// The camera stays at the origin looking along +z, so an object's z is its depth, and the far
// plane of 200 decides what is too far.
class RenderSystemTest : public testing::HeadlessTest {
 protected:
  RenderSystemTest()
      : render_(runtime().AddSystem<RenderSystem>(
            runtime(), std::make_unique<NullRenderer>(runtime().resources()))) {
    GameObject& eye = runtime().CreateObject("Main Camera");
    eye.setTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().farClipPlane = 200.0f;
  }

  // An alpha below one puts the cube among the transparent draws. Shadows are off because a caster
  // out of view can still be listed as opaque, which would upset the counts; the shadow test turns
  // them on again.
  GameObject& Cube(const char* name, const glm::vec3& at, float alpha = 1.0f) {
    static const MeshPtr cube = MakeBox(glm::vec3(1.0f));
    Material material;
    material.color.a = alpha;
    GameObject& object = runtime().CreateObject(name);
    object.transform().SetPosition(at);
    object.AddComponent<MeshRenderer>(cube, material).castShadows = false;
    return object;
  }

  RenderSystem& render_;
};

TEST_F(RenderSystemTest, DrawsWhatTheMainCameraSeesAndSortsTransparentFarToNear) {
  Cube("ahead", {0, 0, 10});
  Cube("behind", {0, 0, -10});
  Cube("too far", {0, 0, 500});
  Cube("glass near", {1, 0, 5}, 0.5f);
  Cube("glass far", {-1, 0, 30}, 0.5f);
  GameObject& hidden = Cube("hidden", {0, 1, 12});
  hidden.SetActive(false);
  RunFrames(1);
  const RenderFrame& frame = render_.lastFrame();
  ASSERT_TRUE(frame.hasCamera);
  // Of the four opaque cubes one is behind the camera, one lies past the far plane and one is
  // inactive, which leaves "ahead".
  ASSERT_EQ(frame.opaque.size(), 1u);
  EXPECT_FLOAT_EQ(frame.opaque[0].depth, 10.0f);
  ASSERT_EQ(frame.transparent.size(), 2u);
  // Far glass comes first so that nearer glass blends over it. The near cube was created first, so
  // creation order would fail here.
  EXPECT_GT(frame.transparent[0].depth, frame.transparent[1].depth);
  EXPECT_FALSE(frame.sun.present);
}

TEST_F(RenderSystemTest, AMeshOnABodyIsDrawnWhereTheBodyIsDrawnBetweenSteps) {
  GameObject& glider = runtime().CreateObject("glider");
  glider.transform().SetPosition({0, 0, 10});
  glider.AddComponent<BoxCollider>();
  auto& body = glider.AddComponent<Rigidbody>();
  body.setUseGravity(false);
  // With gravity off the speed stays at 12 m/s, or 0.24 m in each 0.02 s step. Drawing a sixth of
  // the way between two steps therefore trails the newest pose by 5/6 of 0.24, which is 0.2 m.
  body.setVelocity({0, 0, 12});
  GameObject& wing = Cube("wing", {1, 0, 10});
  // Parenting keeps the wing's place in the world, so its offset from the glider is (1, 0, 0), the
  // amount added to the rendered position below.
  wing.transform().SetParent(&glider.transform());
  RunFrames(5);  // 5/60 s: four steps in, a sixth of the way to the fifth
  const RenderFrame& frame = render_.lastFrame();
  ASSERT_EQ(frame.opaque.size(), 1u);
  // The fourth column of the model matrix is the translation, so this is where the wing is drawn.
  const glm::vec3 drawn(frame.opaque[0].model[3]);
  const Transform& t = glider.transform();
  EXPECT_NEAR(glm::distance(drawn, t.renderedPosition() + glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
  // Drawn a sixth of the way from the third step's pose to the fourth's, the one game code reads.
  EXPECT_NEAR(wing.transform().position().z - drawn.z, 12.0f * 0.02f * 5.0f / 6.0f, 1e-3f);
}

TEST_F(RenderSystemTest, ShadowCastersJustOutOfViewStillReachTheShadowMap) {
  GameObject& sun = runtime().CreateObject("Sun");
  sun.AddComponent<Light>();
  sun.transform().LookAt({0.3f, -1.0f, 0.2f});
  // The cube is behind the camera, while the sun's light leans toward +z and carries its shadow
  // forward.
  GameObject& caster = Cube("caster", {0, 0, -3});
  caster.GetComponent<MeshRenderer>()->castShadows = true;
  RunFrames(1);
  const RenderFrame& frame = render_.lastFrame();
  EXPECT_TRUE(frame.sun.present);
  ASSERT_EQ(frame.opaque.size(), 1u);
  // The draw stays in the opaque list for the shadow map, and this flag keeps it apart from what
  // the camera sees.
  EXPECT_FALSE(frame.opaque[0].visible);
}

TEST_F(RenderSystemTest, TheSunIsTheFirstEnabledLightAndFollowsLightsComingAndGoing) {
  // The frame has to run first because the sun is read from the gathered frame. Zero stands for no
  // sun, so every light here is given an intensity above zero.
  const auto sunIntensity = [this] {
    RunFrames(1);
    const RenderFrame& frame = render_.lastFrame();
    return frame.sun.present ? frame.sun.intensity : 0.0f;
  };
  GameObject& first = runtime().CreateObject("Sun");
  first.AddComponent<Light>().intensity = 1.0f;
  GameObject& second = runtime().CreateObject("Moon");
  second.AddComponent<Light>().intensity = 0.5f;
  const LightRegistry& lights = LightRegistry::Of(runtime());
  EXPECT_EQ(lights.size(), 2u);
  EXPECT_FLOAT_EQ(sunIntensity(), 1.0f);

  first.GetComponent<Light>()->setEnabled(false);
  // The registry holds enabled lights only and drops this one at once, before any frame runs.
  EXPECT_EQ(lights.size(), 1u);
  EXPECT_FLOAT_EQ(sunIntensity(), 0.5f);
  first.GetComponent<Light>()->setEnabled(true);
  EXPECT_FLOAT_EQ(sunIntensity(), 1.0f);  // scene order, not the order they joined

  runtime().Destroy(first);
  // Deactivating the object takes its light out as disabling the light does, so no sun is left.
  second.SetActive(false);
  EXPECT_FLOAT_EQ(sunIntensity(), 0.0f);
  EXPECT_EQ(lights.size(), 0u);
  runtime().CreateObject("Dawn").AddComponent<Light>().intensity = 0.25f;
  EXPECT_FLOAT_EQ(sunIntensity(), 0.25f);
}

TEST_F(RenderSystemTest, PaintingOfAFrameIsRecordedForTests) {
  // Paint goes in before the frame that is to show it; running the frame makes it the recorder's
  // last frame.
  render_.painter().FillRect({{0, 0}, {10, 10}}, HexColor(0x4CC66B));
  RunFrames(1);
  auto& renderer = static_cast<NullRenderer&>(render_.renderer());
  ASSERT_EQ(renderer.recordingPainter().lastFrame().size(), 1u);
  EXPECT_EQ(render_.painter().canvasSize(), glm::vec2(1080, 1920));
}

TEST(Meshes, PrimitivesFaceOutward) {
  const MeshPtr meshes[] = {MakeBox({1, 2, 3}), MakeWedge({1, 1, 2}), MakeCylinder(1, 2, 8),
                            MakeCone(1, 2, 7),  MakeSphere(1, 1),     MakePlane(2, 2)};
  for (const MeshPtr& mesh : meshes) {
    ASSERT_FALSE(mesh->indices().empty());
    // These shapes are convex, so a face that points away from the middle of the bounds points
    // outward. A plane's middle lies in its own faces and gives zero, which the small tolerance
    // lets pass.
    const glm::vec3 centre = mesh->boundsCenter();
    const auto& v = mesh->vertices();
    for (std::size_t i = 0; i < mesh->indices().size(); i += 3) {
      const glm::vec3 a = v[mesh->indices()[i]].position;
      const glm::vec3 b = v[mesh->indices()[i + 1]].position;
      const glm::vec3 c = v[mesh->indices()[i + 2]].position;
      const glm::vec3 face = glm::cross(b - a, c - a);
      // Clockwise seen from outside: the left-handed cross product points away from the middle.
      EXPECT_GE(glm::dot(face, (a + b + c) / 3.0f - centre), -1e-5f);
    }
  }
}

TEST(Meshes, TerrainStripTakesHeightsAndCellColours) {
  TerrainStripDesc desc;
  desc.columns = 2;
  desc.rows = 3;
  desc.cellSizeX = 2.0f;
  desc.cellSizeZ = 5.0f;
  // Two by three cells have 3 x 4 corners, given as four rows of three from z = 0 onward, each row
  // one metre higher than the last.
  desc.heights = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  // The last row of cells spans z 10 to 15, so it alone gets the green.
  desc.colorAt = [](const glm::vec3& c) { return c.z > 10.0f ? HexColor(0x68B65C) : Color(1.0f); };
  const MeshPtr strip = MakeTerrainStrip(desc);
  EXPECT_EQ(strip->indices().size(), 2u * 3u * 6u);
  EXPECT_FLOAT_EQ(strip->boundsMax().y, 3.0f);
  EXPECT_FLOAT_EQ(strip->boundsMax().z, 15.0f);
  EXPECT_EQ(strip->vertices().back().color, PackColor(HexColor(0x68B65C)));
  EXPECT_EQ(strip->vertices().front().color, PackColor(Color(1.0f)));
}

TEST(Meshes, MeshDataIsCheckedBeforeUse) {
  const auto good = MeshFromJson(nlohmann::json::parse(
      R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0,2,1], "colors": ["#FF8A3D","#FF8A3D","#FF8A3D"]})"));
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good.value()->vertices()[0].color, PackColor(HexColor(0xFF8A3D)));
  // Each text parses as JSON, so the refusal comes from MeshFromJson: no indices, a position short
  // of three numbers, an index past the last vertex, an unreadable colour, and text in place of a
  // number.
  const char* bad[] = {
      R"({"positions": [0,0,0]})", R"({"positions": [0,0], "indices": []})",
      R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0,1,7]})",
      R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0,1,2], "colors": ["red"]})",
      R"({"positions": ["x",0,0, 1,0,0, 0,1,0], "indices": [0,1,2]})"};
  for (const char* text : bad)
    EXPECT_FALSE(MeshFromJson(nlohmann::json::parse(text))) << text;
}

}  // namespace
}  // namespace loftwing::engine

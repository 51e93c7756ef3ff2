/*
 * Checks three layers of the camera code: the projection between screen and world, the picking
 * rays built on it, and the brain that moves the real camera after virtual ones. The first fixture
 * holds a single tagged camera on a 540 by 960 screen and questions it directly. The second adds a
 * brain and advances frames, because choosing, blending and following happen as frames run.
 * Virtual cameras stay in a registry while they are live, and the brain picks by priority first,
 * then by who went live last, then by scene order.
 */
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <optional>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_registry.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/headless_test.h"

namespace loftwing::engine {
namespace {

constexpr float kEps = 1e-3f;

// Compares one component at a time, so a failure names the axis that is off. A NaN fails too,
// since it is within no tolerance.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public testing::HeadlessTest {
 protected:
  CameraTest() {
    // The screen size comes from the input system, so it has to be set before points are
    // projected; it puts the screen's centre at (270, 480).
    runtime().AddSystem<Input>().SetScreenSize({540, 960});
    GameObject& object = runtime().CreateObject("Main Camera");
    object.setTag(Camera::kMainCameraTag);
    camera_ = &object.AddComponent<Camera>();
    camera_->fieldOfView = 60.0f;
    object.transform().SetPosition({0, 5, -10});
    // The aim drops 5 units over 30, about 9.5 degrees, so the centre ray meets the ground ahead
    // of the camera.
    object.transform().LookAt({0, 0, 20});
  }

  GameObject& Box(const char* name, const glm::vec3& position) {
    GameObject& box = runtime().CreateObject(name);
    box.transform().SetPosition(position);
    // The cube reaches 1 unit from its position along each axis: one placed at z = 10 fills z 9 to
    // 11.
    box.AddComponent<BoxCollider>().setSize({2, 2, 2});
    return box;
  }

  // Borrowed from the game object; not to be used once that object is destroyed and the frame has
  // ended.
  Camera* camera_ = nullptr;
};

TEST_F(CameraTest, MainIsTheActiveTaggedCamera) {
  EXPECT_EQ(Camera::main(), camera_);
  // This one is live too but has no tag, so it must not become the main camera, not even when the
  // tagged one is switched off below.
  runtime().CreateObject("Other").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera_);
  camera_->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, MainIsTheFirstInSceneOrderWhicheverWentLiveFirst) {
  GameObject& spare = runtime().CreateObject("Spare Camera");
  spare.setTag(Camera::kMainCameraTag);
  Camera& second = spare.AddComponent<Camera>();
  camera_->setEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  camera_->setEnabled(true);  // live again after the spare, but earlier in the scene
  EXPECT_EQ(Camera::main(), camera_);
  runtime().Destroy(camera_->gameObject());
  // Destruction waits for the end of the frame, so one has to run before the registry can be
  // checked.
  RunFrames(1);
  EXPECT_EQ(Camera::main(), &second);
  EXPECT_EQ(CameraRegistry::Of(runtime()).cameras().size(), 1u);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  const glm::vec3 worlds[] = {{0, 0, 20}, {3, 1, 15}, {-6, 2, 40}, {8, -1, 5}};
  for (const glm::vec3& world : worlds) {
    const glm::vec3 screen = camera_->WorldToScreenPoint(world);
    ExpectNear(camera_->ScreenToWorldPoint(screen), world);
    const Ray ray = camera_->ScreenPointToRay(screen);
    // Rays begin on the near plane, so the distance is measured from the ray's own origin and not
    // from the camera. The dot product is a distance only because the direction has unit length.
    const float along = glm::dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world);
  }
  // The centre of the screen looks straight down the lens; the top edge is half the field of view
  // up.
  const Ray centre = camera_->ScreenPointToRay({270, 480, 0});
  ExpectNear(centre.direction, camera_->transform().forward());
  // Screen y grows upwards, so 960 is the top edge; half of the 60 degree field of view is 30.
  const Ray top = camera_->ScreenPointToRay({270, 960, 0});
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, centre.direction))), 30.0f, 0.01f);
  // Rays start on the near plane.
  EXPECT_NEAR(glm::dot(centre.origin - camera_->transform().position(), centre.direction),
              camera_->nearClipPlane, kEps);
}

TEST_F(CameraTest, RayThroughAPointOnTheGroundMeetsTheGroundPlaneThere) {
  // The pick of a drag plane.
  const glm::vec3 target(3.0f, 0.0f, 12.0f);
  // Goes from world to screen and back, so the target is known exactly and an error in either
  // direction shows up as a miss on the plane.
  const Ray ray = camera_->ScreenPointToRay(camera_->WorldToScreenPoint(target));
  const auto hit = Intersect(ray, Plane({0, 1, 0}, {0, 0, 0}));
  ASSERT_TRUE(hit.has_value());
  ExpectNear(hit->point, target);
  EXPECT_NEAR(hit->distance, glm::distance(ray.origin, target), kEps);
}

TEST(RayPlaneTest, MeetsAPlaneAheadOnlyAndNeverAnswersWithNaNOrInfinity) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kHuge = std::numeric_limits<float>::max();
  const Plane ground({0, 1, 0}, {0, 0, 0});
  struct Case {
    const char* name;
    Ray ray;
    Plane plane;
    std::optional<float> distance;
  };
  // An empty distance means that no hit is expected. Slanting down has the direction (0, -0.6,
  // 0.8), so falling 3 units takes 3 / 0.6 = 5. The tilted plane is y = z, met at the origin, 10
  // units from z = -10. The nearly parallel ray would need about 1 / 1e-8 = 1e8 units to come
  // down, which counts as never. In the last case the distance is about a thousand times the
  // largest float, so it overflows to infinity and must be refused.
  const Case cases[] = {
      {"straight down from above", {{1, 4, 2}, {0, -1, 0}}, ground, 4.0f},
      {"slanting down", {{0, 3, 0}, glm::normalize(glm::vec3(0, -3, 4))}, ground, 5.0f},
      {"up from below through a plane facing down",
       {{0, -2, 0}, {0, 1, 0}},
       Plane({0, -1, 0}, {}),
       2.0f},
      {"from a point on the plane", {{5, 0, 5}, {0, -1, 0}}, ground, 0.0f},
      {"a tilted plane", {{0, 0, -10}, {0, 0, 1}}, Plane({0, 1, -1}, {0, 0, 0}), 10.0f},
      {"parallel above", {{0, 2, 0}, {1, 0, 0}}, ground, std::nullopt},
      {"parallel within the plane", {{0, 0, 0}, {0, 0, 1}}, ground, std::nullopt},
      {"nearly parallel, as good as never",
       {{0, 1, 0}, glm::normalize(glm::vec3(1, -1e-8f, 0))},
       ground,
       std::nullopt},
      {"plane behind the origin", {{0, 3, 0}, {0, 1, 0}}, ground, std::nullopt},
      {"plane behind a camera looking away", {{0, 5, -10}, {0, 0.3f, 1}}, ground, std::nullopt},
      {"no direction", {{0, 3, 0}, {0, 0, 0}}, ground, std::nullopt},
      {"a plane without a normal", {{0, 3, 0}, {0, -1, 0}}, Plane({0, 0, 0}, {}), std::nullopt},
      {"a NaN origin", {{kNaN, 3, 0}, {0, -1, 0}}, ground, std::nullopt},
      {"a NaN direction", {{0, 3, 0}, {0, kNaN, 0}}, ground, std::nullopt},
      {"a point beyond float range",
       {{kHuge, kHuge, 0}, glm::normalize(glm::vec3(1, -1e-3f, 0))},
       ground,
       std::nullopt},
  };
  for (const Case& c : cases) {
    const auto hit = Intersect(c.ray, c.plane);
    // Stops the test on a mismatch, so below this line a hit also means that an expected distance
    // is there to read.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
    if (!hit)
      continue;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.name;
    ExpectNear(hit->point, c.ray.GetPoint(*c.distance), 1e-4f);
    // The point is checked against the plane as well as the ray, since a wrong distance and a
    // wrong point could otherwise agree with each other.
    EXPECT_NEAR(c.plane.GetDistanceToPoint(hit->point), 0.0f, 1e-4f) << c.name;
  }
}

TEST_F(CameraTest, RayThroughAScreenPointHitsTheColliderDrawnThere) {
  GameObject& near = Box("near", {0, 1, 10});
  GameObject& side = Box("side", {-6, 1, 14});
  Box("behind", {0, 1, 25});
  // Two frames of 1/60 s contain one 0.02 s physics step, so the world has been stepped before
  // rays are cast into it.
  RunFrames(2);
  PhysicsWorld& physics = PhysicsWorld::Of(runtime());
  // Projects the point to the screen and casts back through that pixel, as a tap on the drawn
  // object would.
  const auto pick = [&](const glm::vec3& world) {
    const Ray ray = camera_->ScreenPointToRay(camera_->WorldToScreenPoint(world));
    return physics.Raycast(ray.origin, ray.direction);
  };
  const auto hitNear = pick({0, 1, 10});
  ASSERT_TRUE(hitNear.has_value());
  EXPECT_EQ(hitNear->gameObject.get(), &near);
  const auto hitSide = pick({-6, 1, 14});
  ASSERT_TRUE(hitSide.has_value());
  EXPECT_EQ(hitSide->gameObject.get(), &side);
  // No box lies along this line, and a miss must come back empty, not as the nearest box.
  EXPECT_FALSE(pick({20, 1, 14}).has_value());
}

class BrainTest : public testing::HeadlessTest {
 protected:
  BrainTest() {
    GameObject& object = runtime().CreateObject("Main Camera");
    object.setTag(Camera::kMainCameraTag);
    camera_ = &object.AddComponent<Camera>();
    brain_ = &object.AddComponent<CameraBrain>();
    // With a linear blend of one second, progress is simply frames divided by 60, which the blend
    // tests count on.
    brain_->defaultBlend = {CameraBlend::Style::Linear, 1.0f};
  }

  // Adding the component makes the view live at once, before its priority and lens are set. That
  // does no harm as long as no frame runs in between, because the brain's choice is read after a
  // frame.
  VirtualCamera& View(const char* name, const glm::vec3& position, int priority, float fov) {
    GameObject& object = runtime().CreateObject(name);
    object.transform().SetPosition(position);
    auto& view = object.AddComponent<VirtualCamera>();
    view.priority = priority;
    view.lens.fieldOfView = fov;
    return view;
  }

  glm::vec3 cameraPosition() const { return camera_->transform().position(); }

  Camera* camera_ = nullptr;
  CameraBrain* brain_ = nullptr;
};

TEST_F(BrainTest, HighestPriorityWinsAndLatestBreaksTies) {
  VirtualCamera& a = View("a", {0, 0, 0}, 10, 40);
  VirtualCamera& b = View("b", {10, 0, 0}, 30, 50);
  RunFrames(1);
  // The first frame cuts to the winner.
  EXPECT_EQ(brain_->activeVirtualCamera(), &b);
  ExpectNear(cameraPosition(), {10, 0, 0});
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 50.0f);
  // Raises a to the same priority as b, so that only the order of going live can decide between
  // them later.
  a.priority = 30;
  b.gameObject().SetActive(false);
  RunFrames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), &a);
  b.gameObject().SetActive(true);  // live again, later than a: wins the tie
  RunFrames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), &b);
}

TEST_F(BrainTest, ChangeOfWinnerBlendsOverTheBlendTime) {
  View("start", {0, 0, 0}, 30, 40);
  VirtualCamera& launch = View("launch", {10, 0, 0}, 10, 60);
  RunFrames(1);
  launch.priority = 40;
  RunFrames(1);  // the blend starts from where the camera is
  EXPECT_TRUE(brain_->isBlending());
  RunFrames(30);  // half of the one-second blend
  // One frame is 1/60 of the blend, about 0.017, so the tolerances leave room for one frame more
  // or less. Halfway from 0 to 10 is 5, and halfway from 40 to 60 degrees is 50.
  EXPECT_NEAR(brain_->blendProgress(), 0.5f, 0.02f);
  EXPECT_NEAR(cameraPosition().x, 5.0f, 0.2f);
  EXPECT_NEAR(camera_->fieldOfView, 50.0f, 0.5f);
  // Together with the 30 above this makes 61 frames after the start, one more than the blend
  // needs.
  RunFrames(31);
  EXPECT_FALSE(brain_->isBlending());
  ExpectNear(cameraPosition(), {10, 0, 0});
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 60.0f);
}

TEST_F(BrainTest, SwitchedOffItLeavesTheCameraAndSwitchedOnItBlendsFromThere) {
  // Switched off before its first frame, so the brain has never placed the camera and the position
  // set by hand must stay.
  brain_->setEnabled(false);
  camera_->transform().SetPosition({0, 0, -50});
  View("launch", {10, 0, 0}, 30, 60);
  RunFrames(10);
  ExpectNear(cameraPosition(), {0, 0, -50});
  brain_->setEnabled(true);
  RunFrames(1);
  // A brain that was on from the start cuts to its first view; here it has to blend, or the
  // picture would jump away from the hand-set position.
  EXPECT_TRUE(brain_->isBlending());
  ExpectNear(cameraPosition(), {0, 0, -50});
  RunFrames(61);
  ExpectNear(cameraPosition(), {10, 0, 0});
}

TEST_F(BrainTest, FollowClosesMostOfTheGapInTheDampingTimeAndLooksAtItsTarget) {
  GameObject& target = runtime().CreateObject("target");
  VirtualCamera& chase = View("chase", {0, 0, 0}, 30, 60);
  chase.followOffset = {0, 2, -6};
  chase.followDamping = glm::vec3(0.5f);
  chase.SetFollow(&target.transform());
  chase.SetLookAt(&target.transform());
  chase.lookAtDamping = 0.0f;
  // The first frame puts the view straight at target plus offset, with no damping to wait out, so
  // the gap below starts from a known place.
  RunFrames(1);
  ExpectNear(cameraPosition(), {0, 2, -6});
  target.transform().SetPosition({0, 0, 10});
  RunFrames(30);  // 0.5 s
  // The goal is z = 10 - 6 = 4, and the view starts 10 units short of it at -6. After the damping
  // time 1 percent of the gap is left, 0.1 units, so z is about 3.9.
  EXPECT_NEAR(cameraPosition().z, 4.0f - 0.01f * 10.0f, 0.05f);
  const glm::vec3 toTarget = glm::normalize(target.transform().position() - cameraPosition());
  ExpectNear(camera_->transform().forward(), toTarget);
  // A destroyed target reads as none: the view stays where it was.
  runtime().Destroy(target);
  RunFrames(2);
  EXPECT_EQ(chase.follow(), nullptr);
  const glm::vec3 resting = cameraPosition();
  RunFrames(5);
  ExpectNear(cameraPosition(), resting);
}

// Physics steps at 50 Hz and frames at 60 Hz: a camera on the stepped pose of a body would stand
// still one frame in six and jump the next. Without a screenshot: its motion per frame is even.
TEST_F(BrainTest, AChaseCameraFollowsABodyAtEvenStridesThoughStepsAndFramesDoNotLineUp) {
  GameObject& glider = runtime().CreateObject("glider");
  glider.AddComponent<BoxCollider>();
  auto& body = glider.AddComponent<Rigidbody>();
  body.setUseGravity(false);
  body.setVelocity({0, 0, 12});
  VirtualCamera& chase = View("chase", {0, 0, 0}, 30, 60);
  chase.followOffset = {0, 2, -6};
  // Without damping the camera's stride is that of the pose it follows, so unevenness cannot be
  // smoothed away by the view itself.
  chase.followDamping = glm::vec3(0.0f);
  chase.SetFollow(&glider.transform());
  chase.SetLookAt(&glider.transform());
  chase.lookAtDamping = 0.0f;
  RunFrames(3);
  glm::vec3 cameraBefore = cameraPosition();
  glm::vec3 bodyBefore = glider.transform().position();
  float smallestStride = 1e9f;
  float largestStride = 0.0f;
  int stillSteppedFrames = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    const float stride = glm::distance(cameraPosition(), cameraBefore);
    smallestStride = std::min(smallestStride, stride);
    largestStride = std::max(largestStride, stride);
    // The comparison may be exact: in a frame without a physics step the stepped position does not
    // change at all.
    stillSteppedFrames += glider.transform().position() == bodyBefore ? 1 : 0;
    cameraBefore = cameraPosition();
    bodyBefore = glider.transform().position();
    // The camera sits at offset (0, 2, -6) from what it looks at, so its line of sight is that
    // offset reversed.
    ExpectNear(camera_->transform().forward(), glm::normalize(glm::vec3(0, -2, 6)));
  }
  // 12 units a second over 60 frames is 0.2 a frame. Testing the smallest and the largest stride
  // covers all 120 frames, where an average would hide a pause followed by a jump.
  EXPECT_NEAR(smallestStride, 12.0f / 60.0f, 1e-3f);
  EXPECT_NEAR(largestStride, 12.0f / 60.0f, 1e-3f);
  // The stepped pose itself does stand still in one frame of six.
  EXPECT_EQ(stillSteppedFrames, 20);
}

TEST_F(BrainTest, VirtualCamerasLeaveWhenSwitchedOffAndComeBackWhenOn) {
  VirtualCamera& low = View("low", {0, 0, 0}, 10, 40);
  VirtualCamera& high = View("high", {10, 0, 0}, 30, 50);
  GameObject& rig = runtime().CreateObject("rig");
  GameObject& shelf = runtime().CreateObject("shelf");
  high.transform().SetParent(&rig.transform());
  RunFrames(1);
  ASSERT_EQ(brain_->activeVirtualCamera(), &high);
  const SceneOrderedRegistry<VirtualCamera>& registry =
      CameraRegistry::Of(runtime()).virtualCameras();
  // One way for a view to stop being live, and its undoing. The entries run in turn on the same
  // objects, so each "on" must bring the view fully back before the next begins.
  struct Way {
    const char* what;
    std::function<void()> off;
    std::function<void()> on;
  };
  const Way ways[] = {
      {"disabled", [&] { high.setEnabled(false); }, [&] { high.setEnabled(true); }},
      {"parent deactivated", [&] { rig.SetActive(false); }, [&] { rig.SetActive(true); }},
      {"moved under an inactive parent",
       [&] {
         shelf.SetActive(false);
         high.transform().SetParent(&shelf.transform());
       },
       [&] { high.transform().SetParent(&rig.transform()); }},
  };
  for (const Way& way : ways) {
    way.off();
    RunFrames(1);
    // The new winner is reported from its first frame, although the picture goes on blending
    // towards it for a second.
    EXPECT_EQ(brain_->activeVirtualCamera(), &low) << way.what;
    EXPECT_EQ(registry.size(), 1u) << way.what;
    way.on();
    RunFrames(1);
    EXPECT_EQ(brain_->activeVirtualCamera(), &high) << way.what;
    EXPECT_EQ(registry.size(), 2u) << way.what;
  }
  // The last way put the view back under the rig, so destroying the rig takes the view with it.
  runtime().Destroy(rig);  // gone at the end of the frame
  RunFrames(2);
  EXPECT_EQ(brain_->activeVirtualCamera(), &low);
  EXPECT_EQ(registry.size(), 1u);
}

TEST_F(BrainTest, TiesOfOneFrameGoToTheLaterInSceneOrder) {
  VirtualCamera& first = View("first", {0, 0, 0}, 20, 40);
  VirtualCamera& second = View("second", {10, 0, 0}, 20, 50);
  RunFrames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), &second);
  first.gameObject().SetActive(false);
  second.gameObject().SetActive(false);
  RunFrames(1);
  // Live again in the same frame, the second first: the scene's order decides, not theirs.
  second.gameObject().SetActive(true);
  first.gameObject().SetActive(true);
  RunFrames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), &second);
  // Kept across loads, the first now comes after the loaded scene's objects.
  runtime().scenes().DontDestroyOnLoad(first.gameObject());
  // No view was switched or given a new priority since the last check, so only the changed scene
  // order can bring a new winner.
  RunFrames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), &first);
}

}  // namespace
}  // namespace loftwing::engine

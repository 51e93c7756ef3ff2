#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_registry.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "support/headless_test.h"

namespace loftwing::engine {
namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public testing::HeadlessTest {
 protected:
  CameraTest() {
    runtime().AddSystem<Input>().SetScreenSize({540, 960});
    GameObject& object = runtime().CreateObject("Main Camera");
    object.setTag(Camera::kMainCameraTag);
    camera_ = &object.AddComponent<Camera>();
    camera_->fieldOfView = 60.0f;
    object.transform().SetPosition({0, 5, -10});
    object.transform().LookAt({0, 0, 20});
  }

  GameObject& Box(const char* name, const glm::vec3& position) {
    GameObject& box = runtime().CreateObject(name);
    box.transform().SetPosition(position);
    box.AddComponent<BoxCollider>().setSize({2, 2, 2});
    return box;
  }

  Camera* camera_ = nullptr;
};

TEST_F(CameraTest, MainIsTheActiveTaggedCamera) {
  EXPECT_EQ(Camera::main(), camera_);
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
    const float along = glm::dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world);
  }
  // The centre of the screen looks straight down the lens; the top edge is half the field of view
  // up.
  const Ray centre = camera_->ScreenPointToRay({270, 480, 0});
  ExpectNear(centre.direction, camera_->transform().forward());
  const Ray top = camera_->ScreenPointToRay({270, 960, 0});
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, centre.direction))), 30.0f, 0.01f);
  // Rays start on the near plane.
  EXPECT_NEAR(glm::dot(centre.origin - camera_->transform().position(), centre.direction),
              camera_->nearClipPlane, kEps);
}

TEST_F(CameraTest, RayThroughAPointOnTheGroundMeetsTheGroundPlaneThere) {
  // The pick of a drag plane: o + d * ((y - o.y) / d.y).
  const glm::vec3 target(3.0f, 0.0f, 12.0f);
  const Ray ray = camera_->ScreenPointToRay(camera_->WorldToScreenPoint(target));
  const glm::vec3 onPlane = ray.origin + ray.direction * ((0.0f - ray.origin.y) / ray.direction.y);
  ExpectNear(onPlane, target);
}

TEST_F(CameraTest, RayThroughAScreenPointHitsTheColliderDrawnThere) {
  GameObject& near = Box("near", {0, 1, 10});
  GameObject& side = Box("side", {-6, 1, 14});
  Box("behind", {0, 1, 25});
  RunFrames(2);
  PhysicsWorld& physics = PhysicsWorld::Of(runtime());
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
  EXPECT_FALSE(pick({20, 1, 14}).has_value());
}

class BrainTest : public testing::HeadlessTest {
 protected:
  BrainTest() {
    GameObject& object = runtime().CreateObject("Main Camera");
    object.setTag(Camera::kMainCameraTag);
    camera_ = &object.AddComponent<Camera>();
    brain_ = &object.AddComponent<CameraBrain>();
    brain_->defaultBlend = {CameraBlend::Style::Linear, 1.0f};
  }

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
  EXPECT_NEAR(brain_->blendProgress(), 0.5f, 0.02f);
  EXPECT_NEAR(cameraPosition().x, 5.0f, 0.2f);
  EXPECT_NEAR(camera_->fieldOfView, 50.0f, 0.5f);
  RunFrames(31);
  EXPECT_FALSE(brain_->isBlending());
  ExpectNear(cameraPosition(), {10, 0, 0});
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 60.0f);
}

TEST_F(BrainTest, SwitchedOffItLeavesTheCameraAndSwitchedOnItBlendsFromThere) {
  brain_->setEnabled(false);
  camera_->transform().SetPosition({0, 0, -50});
  View("launch", {10, 0, 0}, 30, 60);
  RunFrames(10);
  ExpectNear(cameraPosition(), {0, 0, -50});
  brain_->setEnabled(true);
  RunFrames(1);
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
  RunFrames(1);
  ExpectNear(cameraPosition(), {0, 2, -6});
  target.transform().SetPosition({0, 0, 10});
  RunFrames(30);  // 0.5 s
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
    EXPECT_EQ(brain_->activeVirtualCamera(), &low) << way.what;
    EXPECT_EQ(registry.size(), 1u) << way.what;
    way.on();
    RunFrames(1);
    EXPECT_EQ(brain_->activeVirtualCamera(), &high) << way.what;
    EXPECT_EQ(registry.size(), 2u) << way.what;
  }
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
  RunFrames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), &first);
}

}  // namespace
}  // namespace loftwing::engine

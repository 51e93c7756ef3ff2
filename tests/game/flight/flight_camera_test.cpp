/*
 * Checks the camera pieces used in flight: a driver switched on by an event, a lens that eases
 * between two fields of view, a canvas that takes the main camera, and a follower that closes in
 * on a target. Events go through the EventManager made by the fixture, and frames have explicit
 * lengths so that the eased values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/flight/camera/canvas_camera_updater.h"
#include "game/flight/camera/simple_camera_follow.h"
#include "game/flight/camera/virtual_camera_controller.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

class FlightCameraTest : public HeadlessTest {
 protected:
  FlightCameraTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    // Built whole before it wakes, as a template is.
    engine::Runtime::ActivationHold hold(runtime());
    engine::GameObject& cameraObject = runtime().CreateObject("Main Camera");
    cameraObject.setTag(engine::Camera::kMainCameraTag);
    camera = &cameraObject.AddComponent<engine::Camera>();
    brain = &cameraObject.AddComponent<engine::CameraBrain>();
    view = &runtime().CreateObject("View").AddComponent<engine::VirtualCamera>();
    fov = &cameraObject.AddComponent<game::VirtualCameraController>();
    // The hold lasts until the constructor ends, so both links are set before the controller
    // wakes.
    fov->brain = brain;
    fov->virtualCamera = view;
  }
  static void Send(const char* name, bool flag = false) {
    game::EventManager::TriggerEvent(name, game::EventParam({.paramBool = flag}));
  }

  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera* view = nullptr;
  game::VirtualCameraController* fov = nullptr;
};

TEST_F(FlightCameraTest, TheDriverWaitsForTheLaunchAndTheLensEasesToItsTarget) {
  RunFrames(1);
  EXPECT_FALSE(brain->enabled());
  EXPECT_FLOAT_EQ(view->lens.fieldOfView, 40.0f);
  Send(game::GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED);
  // No frame has run since Send, so the event must take effect within the call.
  EXPECT_TRUE(brain->enabled());

  Send(game::GameConstants::CAMERA_SYSTEM_EVENTS::DYNAMIC_FOV_TOGGLE, true);
  // The share of the gap closed is 0.1 s x 4 = 0.4.
  RunFrames(1, 0.1f);  // 40 + 30 x 0.4
  EXPECT_NEAR(fov->currentFOV(), 52.0f, 1e-3f);
  // The share is capped at 1: unbounded, 52 + 18 x 2 would overshoot to 88.
  RunFrames(1, 0.5f);  // 0.5 s x 4 is more than all of the gap
  EXPECT_FLOAT_EQ(view->lens.fieldOfView, 70.0f);
  Send(game::GameConstants::CAMERA_SYSTEM_EVENTS::DYNAMIC_FOV_TOGGLE, false);
  RunFrames(1, 0.1f);  // 70 - 30 x 0.4
  EXPECT_NEAR(view->lens.fieldOfView, 58.0f, 1e-3f);
}

TEST_F(FlightCameraTest, ACanvasFollowsTheMainCameraAndAPlainFollowEasesPerAxis) {
  engine::Canvas& canvas = engine::Canvas::Create(runtime(), "World");
  canvas.gameObject().AddComponent<game::CanvasCameraUpdater>();
  // An updater on an object without a canvas must get through the frames too.
  runtime().CreateObject("Bare").AddComponent<game::CanvasCameraUpdater>();
  RunFrames(2);
  EXPECT_EQ(canvas.worldCamera(), camera);

  engine::GameObject& target = runtime().CreateObject("Target");
  target.transform().SetPosition({10.0f, 0.0f, 0.0f});
  engine::GameObject& follower = runtime().CreateObject("Follower");
  auto& follow = follower.AddComponent<game::SimpleCameraFollow>();
  follow.targetObject = &target;
  // One 0.02 s step: each axis closes smooth x 0.02 of its gap to the target plus (0, 5, -10).
  RunFrames(1, 0.02f);
  // The expected step is (0.04, 0.01, -0.01).
  const glm::vec3 at = follower.transform().position();
  EXPECT_NEAR(at.x, 10.0f * 0.2f * 0.02f, 1e-5f);
  EXPECT_NEAR(at.y, 5.0f * 0.1f * 0.02f, 1e-5f);
  EXPECT_NEAR(at.z, -10.0f * 0.05f * 0.02f, 1e-5f);
  // After so small a step the follower is still close to the origin, so facing the target at x =
  // 10 means looking almost exactly along +x.
  EXPECT_GT(glm::dot(follower.transform().forward(), glm::vec3(1, 0, 0)), 0.99f);
}

}  // namespace
}  // namespace loftwing::testing

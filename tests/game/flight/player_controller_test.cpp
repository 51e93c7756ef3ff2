/*
 * Tests how a pull on the glider becomes a launch: picking, dragging within the field, the speed
 * on release, and the views and sling that go with it. Most tests start a level, move a simulated
 * finger through screen positions projected from world points, and then read the glider's position
 * and velocity. A few call the controller or send events directly, to reach cases a finger cannot
 * set up exactly. Launch mode comes before a drag, and a pick made in the edit phase switches to
 * it.
 */
#include "game/flight/input/player_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/rigidbody.h"
#include "flight_scene.h"
#include "game/flight/flight_area.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/input/input_manager.h"
#include "game/flight/input/sling_shot_controller.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/flow/level_screen_template.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/progression/powerup_manager.h"
#include "game/world/course/course_desc.h"

namespace loftwing::testing {
namespace {

using Gameplay = game::GameConstants::GAMEPLAY_EVENTS;
using game::PlayerController;

// The helpers ask the fixture anew on each call, so they follow the current glider after a test
// starts another level.
class PlayerControllerTest : public FlightTest {
 protected:
  glm::vec3 gliderPosition() { return glider().transform().position(); }
  glm::vec3 launchVelocity() { return glider().flightBody()->velocity(); }
  // In the order start, launch, crash. The leading view has 30 and the others 10, so {10, 30, 10}
  // means that the launch view leads.
  std::vector<int> priorities() {
    return {player().vcamStart->priority, player().vcamLaunch->priority,
            player().vcamCrash->priority};
  }
};

// Asks for the speed directly, without moving the glider. The speed grows in proportion to the
// distance pulled back from the start towards minZ, and both ends are clamped: half the room gives
// 0.5 x 40 = 20, five metres past the back limit still gives 40, and a push forward gives 0.
TEST_F(PlayerControllerTest, TheLaunchSpeedFollowsThePullTheStagesAndTheCap) {
  StartLevel();
  const float start = gliderPosition().z;
  const float back = player().minZ;
  ASSERT_GT(start - back, 1.0f);
  PressOnGlider();
  ASSERT_EQ(player().selectedGlider(), &glider());
  const glm::vec3 at = gliderPosition();
  // Only z differs from the picked position. This lambda, like back, keeps values from the first
  // start, so the later cases rely on the field lying in the same place at each StartLevel.
  const auto speedAt = [&](float z) { return player().CalculateLaunchForce({at.x, at.y, z}); };
  // Level 1's first step: a launch force of 40 at full pull, capped at 70.4.
  EXPECT_FLOAT_EQ(speedAt(back), 40.0f);
  EXPECT_FLOAT_EQ(speedAt(back - 5.0f), 40.0f);
  EXPECT_FLOAT_EQ(speedAt((start + back) * 0.5f), 20.0f);
  EXPECT_FLOAT_EQ(speedAt(start), 0.0f);
  EXPECT_FLOAT_EQ(speedAt(start + 1.0f), 0.0f);
  LiftFinger();

  // Five completed sling stages: 40 x 1.03^5.
  StartLevel(true, 0, 1, 5);
  PressOnGlider();
  // 1.03^5 is about 1.159274, and 40 times that is 46.3710.
  EXPECT_NEAR(speedAt(back), 46.3710f, 1e-3f);
  LiftFinger();
  // The last step of level 1 (61.26) with the same stages, 71 m/s: held to the level's 70.4.
  StartLevel(true, 0, 15, 5);
  PressOnGlider();
  EXPECT_FLOAT_EQ(speedAt(back), 70.4f);
  LiftFinger();
  // A field whose back limit is where the glider stands leaves no room to pull: no speed.
  StartLevel();
  // Set before the press, so the pick already sees a field without room. A metre of pull over zero
  // metres of room would be infinite as a bare quotient, hence the exact zero expected below.
  player().minZ = gliderPosition().z;
  PressOnGlider();
  EXPECT_FLOAT_EQ(speedAt(player().minZ - 1.0f), 0.0f);
  LiftFinger();
}

TEST_F(PlayerControllerTest, LongerPullsLaunchFasterUpToTheFieldsBackEdgeThenTheSame) {
  StartLevel();
  auto course = game::ParseCourse(levels->GetLevelScreen()->parameters, "course");
  ASSERT_TRUE(course) << course.error();
  // The field is centred on launchCenterZ, so its back edge lies half a length towards lower z.
  const float fieldBack = course.value().launchCenterZ - course.value().launchLength * 0.5f;
  const glm::vec2 window = input().screenSize();
  const glm::vec3 at = gliderPosition();
  // Fractions of the screen's height from the top, as a finger lets go there.
  const float edge = 1.0f - ScreenOf({at.x, at.y, fieldBack}).y / window.y;
  // The edge has to fall between the last two releases, 0.88 and 0.99. Then the loop takes both
  // branches: four pulls that stay short of the edge and one that passes it.
  ASSERT_GT(edge, 0.88f);
  ASSERT_LT(edge, 0.99f);
  float previous = 0.0f;
  for (const float release : {0.65f, 0.75f, 0.8f, 0.88f, 0.99f}) {
    // A launched glider cannot be picked again, so each release gets its own level.
    StartLevel();
    EnterLaunchMode();
    const glm::vec2 from = ScreenOf(glider().GetBodyPart()->transform().position());
    // The finger moves straight down from the glider's body. In a window 1000 pixels high, a
    // release of 0.75 lets go at y = 250.
    RunFrames(engine::ScriptDrag(input(), from, {from.x, (1.0f - release) * window.y}, 12));
    ASSERT_TRUE(flight().Launched()) << release;
    const float speed = glm::length(launchVelocity());
    if (release < edge) {
      // Each pull must gain more than 1 m/s on the one before; the first is compared with zero.
      EXPECT_GT(speed, previous + 1.0f) << release;
      EXPECT_LT(speed, 40.0f) << release;
    } else {
      // Level 1's full pull.
      EXPECT_NEAR(speed, 40.0f, 1e-3f) << release;
    }
    previous = speed;
  }
}

TEST_F(PlayerControllerTest, EachHeightBoughtLiftsTheLaunchPointUpToTheTop) {
  StartLevel();
  game::PowerupModel& height = *powerups->GetModel(game::PowerupType::Height);
  // Looked up on each call, because the loop starts a new level for each case.
  const auto rest = [this] {
    return screen->gameObject().GetComponentInChildren<game::FlightArea>()->gliderSpawnPosition.y;
  };
  // The Height level and the metres above its pad the glider then waits and leaves from.
  const std::pair<int, float> cases[] = {{1, 0.0f}, {4, 0.6f}, {11, 2.0f}, {40, 2.0f}};
  // Each level above the first adds 0.2 m up to a top of 2 m: level 4 gives 3 x 0.2 = 0.6 and
  // level 11 gives 10 x 0.2 = 2.0. Level 40 stays at 2.0, so a level past the top lifts no
  // further.
  for (const auto& [level, lift] : cases) {
    height.level = level;
    StartLevel();
    EXPECT_NEAR(gliderPosition().y, rest() + lift, 1e-4f) << level;
    PullBackAndRelease();
    ASSERT_TRUE(flight().Launched()) << level;
    EXPECT_NEAR(gliderPosition().y, rest() + lift, 1e-4f) << level;
    // Height moves the launch point only; a full pull gives the same 40 at each level.
    EXPECT_NEAR(glm::length(launchVelocity()), 40.0f, 1e-3f) << level;
  }

  // Bought in the edit phase, the waiting glider rises at once; at the top, no more is sold.
  height.level = 10;
  StartLevel();
  // The step from 10 to 11 reaches the top, which is why the offer closes right after it.
  powerups->PurchaseStep(height);
  EXPECT_NEAR(gliderPosition().y, rest() + 2.0f, 1e-4f);
  EXPECT_TRUE(height.disabledForLevel);
  height.level = 10;
  // One step below the top, the update must open the offer again.
  powerups->UpdatePowerupModelsForLevel(1);
  EXPECT_FALSE(height.disabledForLevel);
}

TEST_F(PlayerControllerTest, DraggingBackAndLettingGoLaunchesAlongTheNose) {
  StartLevel();
  PullBackAndRelease(0.5f);
  ASSERT_TRUE(flight().Launched());
  EXPECT_NEAR(glm::length(launchVelocity()), 20.0f, 0.4f);
  // Both vectors have unit length, so a dot product of 1 means that they point the same way.
  EXPECT_NEAR(glm::dot(glm::normalize(launchVelocity()), glider().transform().forward()), 1.0f,
              1e-4f);
  const game::EventParam* launched = events.Last(Gameplay::GLIDER_LAUNCHED);
  ASSERT_NE(launched, nullptr);
  EXPECT_EQ(launched->paramGliderController.get(), &glider());
  EXPECT_EQ(player().selectedGlider(), nullptr);
}

// By the usual rule a tenth of the pull would give about 0.1 x 40 = 4, so a speed of 63 shows that
// the pull is left out.
TEST_F(PlayerControllerTest, CustomFlightSettingsLaunchAtTheirForceWhateverThePull) {
  StartLevel();
  balance->useCustomFlightSettings = true;
  balance->LaunchForce(63);
  PullBackAndRelease(0.1f);
  ASSERT_TRUE(flight().Launched());
  EXPECT_NEAR(glm::length(launchVelocity()), 63.0f, 1e-3f);
}

// A pull of zero length or a push forward gives no speed. Letting go must then count as no launch
// at all, and the glider must stay available for the next pick.
TEST_F(PlayerControllerTest, LettingGoWherePickedLeavesTheGliderOnItsField) {
  StartLevel();
  EnterLaunchMode();
  const glm::vec3 at = gliderPosition();
  PressOnGlider();
  LiftFinger();
  EXPECT_FALSE(flight().Launched());
  EXPECT_FALSE(events.Saw(Gameplay::GLIDER_LAUNCHED));
  EXPECT_NEAR(glm::length(gliderPosition() - at), 0.0f, 1e-4f);
  // Pushed forward instead of back: no launch either, and it may be picked again.
  DragGliderTo(at + glm::vec3(0.0f, 0.0f, 3.0f));
  EXPECT_FALSE(flight().Launched());
  PullBackAndRelease();
  EXPECT_TRUE(flight().Launched());
}

TEST_F(PlayerControllerTest, TheDraggedGliderStaysInsideTheFieldAtItsHeight) {
  StartLevel();
  EnterLaunchMode();
  const glm::vec3 at = gliderPosition();
  PressOnGlider();
  // Two opposite corners, 20 m out on each axis, test all four limits. The points lie at the
  // glider's own height, which is the plane the drag moves in.
  const glm::vec3 corners[] = {{-20.0f, at.y, at.z - 20.0f}, {20.0f, at.y, at.z + 20.0f}};
  for (const glm::vec3& far : corners) {
    input().PointerMove(0, ScreenOf(far));
    RunFrames(2);
    const glm::vec3 now = gliderPosition();
    EXPECT_GE(now.x, player().minX - 1e-4f);
    EXPECT_LE(now.x, player().maxX + 1e-4f);
    EXPECT_GE(now.z, player().minZ - 1e-4f);
    EXPECT_LE(now.z, player().maxZ + 1e-4f);
    EXPECT_FLOAT_EQ(now.y, at.y);
  }
}

TEST_F(PlayerControllerTest, OnlyAWaitingGliderCanBePickedAndPickingEntersLaunchMode) {
  StartLevel();
  PressOnGlider();
  // Picked in the edit phase: the launch phase comes first, as the fly control would do it.
  EXPECT_EQ(events.seen().back(), Gameplay::LAUNCH_MODE);
  // The launch view already leads while the finger is still down.
  EXPECT_EQ(priorities(), (std::vector<int>{10, 30, 10}));
  LiftFinger();
  const glm::vec3 at = gliderPosition();
  DragGliderTo({at.x, at.y, player().minZ});
  ASSERT_TRUE(flight().Launched());
  // The second pick happened in launch mode, so it must not send the event again.
  EXPECT_EQ(events.Count(Gameplay::LAUNCH_MODE), 1);
  RunFrames(20);
  // Touching the glider in flight does not take it back to the field.
  PressOnGlider();
  EXPECT_EQ(player().selectedGlider(), nullptr);
  input().PointerMove(0, ScreenOf(gliderPosition() - glm::vec3(0.0f, 0.0f, 5.0f)));
  RunFrames(3);
  LiftFinger();
  EXPECT_EQ(events.Count(Gameplay::GLIDER_LAUNCHED), 1);
  // Had the touch taken hold of the glider, the backward drag would have stopped its forward
  // flight.
  EXPECT_GT(glider().flightBody()->velocity().z, 10.0f);
}

// A ray parallel to the plane never meets it, and one that points away meets it only behind the
// camera. Both must give an empty result, since a point computed anyway could be infinite or on
// the wrong side and would move the glider there.
TEST_F(PlayerControllerTest, APointerRayThatMissesTheDragPlaneSkipsTheFrame) {
  StartLevel();
  PressOnGlider();
  const glm::vec3 at = gliderPosition();
  engine::Camera* camera = engine::Camera::main();
  // Looking level, the ray through the middle of the screen runs parallel to the ground.
  camera->transform().LookAt(camera->transform().position() + glm::vec3(0.0f, 0.0f, 1.0f));
  game::InputManager::Instance()->PointerPos(engine::Input::kDefaultScreenSize * 0.5f);
  EXPECT_FALSE(player().GetMouseWorldPointAtY(at.y).has_value());
  // Above the camera, looking down: the plane lies behind it.
  const float above = camera->transform().position().y + 2.0f;
  // Looks down at 45 degrees, so a plane 2 m above the camera could be reached only at a negative
  // distance along the ray.
  camera->transform().LookAt(camera->transform().position() + glm::vec3(0.0f, -1.0f, 1.0f));
  EXPECT_FALSE(player().GetMouseWorldPointAtY(above).has_value());
  input().PointerMove(0, engine::Input::kDefaultScreenSize * 0.5f + glm::vec2(0.0f, 30.0f));
  RunFrames(2);
  const glm::vec3 now = gliderPosition();
  EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.z));
  LiftFinger();
  EXPECT_FALSE(std::isnan(glider().flightBody()->velocity().z));
}

TEST_F(PlayerControllerTest, TheViewsFollowTheFlightPhases) {
  StartLevel();
  const auto send = [](const char* name) {
    game::EventManager::TriggerEvent(name, game::EventParam());
  };
  EXPECT_EQ(priorities(), (std::vector<int>{30, 10, 10}));
  send(Gameplay::LAUNCH_MODE);
  EXPECT_EQ(priorities(), (std::vector<int>{10, 30, 10}));
  send(Gameplay::EDIT_MODE);
  EXPECT_EQ(priorities(), (std::vector<int>{30, 10, 10}));
  auto* brain = engine::Camera::main()->gameObject().GetComponent<engine::CameraBrain>();
  // The brain is off in the edit phase and in launch mode, and has to be on one frame after the
  // launch.
  EXPECT_FALSE(brain->enabled());
  PullBackAndRelease();
  RunFrames(1);
  EXPECT_TRUE(brain->enabled());
  EXPECT_EQ(player().vcamLaunch->follow(), &glider().GetBodyPart()->transform());
  EXPECT_EQ(player().vcamCrash->lookAt(), &glider().GetBodyPart()->transform());
  send(Gameplay::FLAG_PLACED);
  EXPECT_EQ(priorities(), (std::vector<int>{10, 10, 30}));
  // The end of the level clears the targets, so neither view goes on tracking the glider.
  send(Gameplay::GLIDER_FINISH_LEVEL);
  EXPECT_EQ(player().vcamLaunch->follow(), nullptr);
  EXPECT_EQ(player().vcamCrash->lookAt(), nullptr);
}

TEST_F(PlayerControllerTest, TheSlingFollowsThePullAndSnapsBack) {
  StartLevel();
  auto* sling = screen->gameObject().GetComponentInChildren<game::SlingShotController>();
  ASSERT_NE(sling, nullptr);
  // Read before the press, so it is the resting point that the sling has to return to.
  const glm::vec3 rest = sling->pullPointOrigin();
  EnterLaunchMode();
  PressOnGlider();
  const glm::vec3 at = gliderPosition();
  input().PointerMove(0, ScreenOf({at.x, at.y, player().minZ}));
  RunFrames(3);
  EXPECT_NEAR(glm::length(sling->pullPoint->transform().position() - gliderPosition()), 0.0f,
              1e-4f);
  LiftFinger();
  ASSERT_TRUE(flight().Launched());
  RunFrames(30);
  EXPECT_NEAR(glm::length(sling->pullPoint->transform().position() - rest), 0.0f, 1e-4f);
  EXPECT_FALSE(sling->isFollowing);
}

}  // namespace
}  // namespace loftwing::testing

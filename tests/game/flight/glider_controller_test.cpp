/*
 * Follows a glider through its flight: parts opened by upgrades, launch, crash or finish, and the
 * settling of the body. The tests start a level through the shared flight scene, act by pointer,
 * key or direct calls, run frames so that physics can respond, and then read the glider's state
 * and the recorded events. Crash, settle and finish exclude or follow one another, so the tests
 * check event counts as well as their presence. Waits have a frame limit, so a flight that never
 * ends fails the test.
 */
#include "game/flight/glider/glider_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "flight_scene.h"
#include "game/flight/flight_area.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/input/glider_joystick_controller.h"
#include "game/flight/input/player_controller.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::testing {
namespace {

using Gameplay = game::GameConstants::GAMEPLAY_EVENTS;
using Level = game::GameConstants::LEVEL_EVENTS;
using Parts = std::vector<std::string>;

class GliderControllerTest : public FlightTest {
 protected:
  game::PowerupModel& gliderUpgrade() { return *powerups->GetModel(game::PowerupType::Glider); }
  // The body part's position, which after a crash differs from the root's, since the parts scatter
  // and the root stays.
  glm::vec3 bodyPosition() { return glider().GetBodyPart()->transform().position(); }
  // Puts the flying glider at `where`, still flying along the course.
  void Teleport(const glm::vec3& where) {
    glider().transform().SetPosition(where);
    // Replaces whatever velocity the flight had, so the approach does not depend on how the launch
    // went.
    glider().flightBody()->setVelocity({0.0f, 0.0f, 20.0f});
  }
};

TEST_F(GliderControllerTest, OpensThePartsOfEveryStageReachedAndTakesTheStepsValues) {
  // The step counts sit on both sides of a stage change: step 5 still has the body alone, step 6
  // adds the top wing and step 11 the stabilizer. The lift coefficient follows the step, not the
  // stage.
  const struct {
    int steps;
    Parts open;
    float liftCoefficient;  // level 1's table
  } cases[] = {
      {1, {"Body"}, 21.25f},
      {5, {"Body"}, 16.0f},
      {6, {"Body", "TopWing"}, 15.221f},
      {11, {"Body", "TopWing", "Stabilizer"}, 14.045f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    // Each pass builds a new screen in the same loaded game.
    StartLevel(true, 0, c.steps);
    EXPECT_EQ(OpenParts(), c.open);
    EXPECT_FLOAT_EQ(flight().liftCoefficient, c.liftCoefficient);
  }
}

TEST_F(GliderControllerTest, AGliderUpgradeOnThePadOpensTheNextPartAtTheStageStep) {
  StartLevel(true, 0, 4);
  EXPECT_FLOAT_EQ(flight().liftCoefficient, 16.634f);
  powerups->PurchaseStep(gliderUpgrade());  // step 5
  EXPECT_EQ(OpenParts(), (Parts{"Body"}));
  powerups->PurchaseStep(gliderUpgrade());  // step 6: stage 2
  EXPECT_EQ(OpenParts(), (Parts{"Body", "TopWing"}));
  EXPECT_FLOAT_EQ(flight().liftCoefficient, 15.221f);
  powerups->PurchaseStep(gliderUpgrade());  // step 7: new values only
  EXPECT_EQ(OpenParts(), (Parts{"Body", "TopWing"}));
  EXPECT_FLOAT_EQ(flight().liftCoefficient, 14.917f);
  // Opening a part that is already open changes nothing.
  glider().TryOpenPart(game::GliderPartName::TopWing);
  EXPECT_EQ(OpenParts(), (Parts{"Body", "TopWing"}));

  // Bought in the air, the values wait for the next glider.
  FlyUntilCrashed();
  // The coefficient stays at the value of step 7, although the purchase moves the powerup on to
  // step 8.
  powerups->PurchaseStep(gliderUpgrade());
  EXPECT_FLOAT_EQ(flight().liftCoefficient, 14.917f);
}

TEST_F(GliderControllerTest, OneWingAloneRollsTheGliderTowardsTheMissingOneAtLaunch) {
  // Level 6 has separate wings; stage 2 is the left one.
  StartLevel(true, 5, 6);
  EXPECT_EQ(OpenParts(), (Parts{"Body", "LeftWing"}));
  // -1 stands for the left wing alone; with both wings open the result is 0.
  EXPECT_EQ(glider().CheckWingBalance(), -1);
  PullBackAndRelease();
  // The release is the last frame of the drag, so the launch needs one more frame to take effect.
  RunFrames(1);
  EXPECT_EQ(flight().spinDir(), -1);
  // About the nose, negative: the right wing goes down.
  const glm::vec3 spin = glider().flightBody()->angularVelocity();
  // Projecting the spin on the nose direction gives the roll rate in radians a second, whatever
  // way the glider points.
  EXPECT_LT(glm::dot(spin, glider().transform().forward()), -1.0f);

  glider().TryOpenPart(game::GliderPartName::RightWing);
  EXPECT_EQ(glider().CheckWingBalance(), 0);
  levels->levelIndex = 0;  // level 1 has one top wing
  EXPECT_EQ(glider().CheckWingBalance(), 0);
}

TEST_F(GliderControllerTest, TheGroundCrashesALaunchedGliderOnceAndScattersItsParts) {
  // Step 6 gives two open parts, so the scatter covers more than the body.
  StartLevel(true, 0, 6);
  // Pushed into the grass before launch: nothing happens.
  glider().transform().SetPosition(glider().transform().position() - glm::vec3(0, 0.7f, 0));
  RunFrames(5);
  EXPECT_FALSE(events.Saw(Gameplay::GLIDER_CRASHED));
  // Lifted back by the same 0.7, so the pull below starts from the usual height.
  glider().transform().SetPosition(glider().transform().position() + glm::vec3(0, 0.7f, 0));
  RunFrames(2);

  FlyUntilCrashed();
  RunFrames(1);
  EXPECT_EQ(events.Count(Gameplay::GLIDER_CRASHED), 1);
  for (const auto& part : glider().gliderParts) {
    // Closed parts are left out; only the open ones are expected to have a body of their own.
    if (!part->IsOpened())
      continue;
    const auto* body = part->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << part->gameObject().name();
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
    EXPECT_TRUE(body->useGravity());
  }
  // The emptied root stays where it was instead of falling through the world.
  EXPECT_TRUE(glider().flightBody()->isKinematic());
  // Taken after the crash; two seconds of frames may not move the root by more than a
  // ten-thousandth.
  const glm::vec3 root = glider().transform().position();
  RunFrames(120);
  EXPECT_NEAR(glm::length(glider().transform().position() - root), 0.0f, 1e-4f);
  // The scattered parts have gone on hitting the ground meanwhile, and none of that counts as
  // another crash.
  EXPECT_EQ(events.Count(Gameplay::GLIDER_CRASHED), 1);
}

TEST_F(GliderControllerTest, TheSettledBodyRecordsTheRoundedDistanceWhereItRests) {
  StartLevel();
  FlyUntilCrashed();
  // Allows 720 frames, twelve seconds, for the body to come to rest.
  ASSERT_TRUE(RunUntil([this] { return glider().IsSettled(); }, 60 * 12));
  const game::EventParam* settled = events.Last(Gameplay::GLIDER_BODY_SETTLED);
  ASSERT_NE(settled, nullptr);
  EXPECT_NEAR(glm::length(settled->paramVec - bodyPosition()), 0.0f, 0.05f);
  // nearbyint rounds halves to even in the default rounding mode, so 24.5 would be recorded as 24.
  EXPECT_EQ(glider().settledDistance(),
            static_cast<int>(std::nearbyint(glider().GetDistanceTraveled())));
  EXPECT_GT(glider().settledDistance(), 20);
  const auto& seen = events.seen();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), Gameplay::GLIDER_BODY_SETTLED), 1);
}

TEST_F(GliderControllerTest, TheFinishLineCompletesTheLevelOnceAndNeverAfterACrash) {
  StartLevel();
  PullBackAndRelease();
  const float finishZ = screen->finishLine()->transform().position().z;
  // Three units short of the line at a speed of 20 takes about 0.15 seconds, or nine frames, well
  // within the limit of 60.
  Teleport({0.0f, 3.0f, finishZ - 3.0f});
  ASSERT_TRUE(RunUntil([this] { return events.Saw(Level::LEVEL_COMPLETED); }, 60));
  EXPECT_TRUE(glider().IsFinished());
  EXPECT_FALSE(flight().Launched());
  // Through the gate again, and down to the ground: nothing more.
  glider().transform().SetPosition({0.0f, 3.0f, finishZ - 3.0f});
  RunFrames(60 * 3);
  EXPECT_EQ(events.Count(Gameplay::GLIDER_FINISH_LEVEL), 1);
  EXPECT_EQ(events.Count(Level::LEVEL_COMPLETED), 1);
  EXPECT_FALSE(events.Saw(Gameplay::GLIDER_CRASHED));
  // A finished glider takes off no more.
  glider().TakeOff(50.0f);
  EXPECT_FALSE(flight().Launched());
}

TEST_F(GliderControllerTest, ACrashedGliderIgnoresTheFinishLineAndTakeOff) {
  StartLevel();
  FlyUntilCrashed();
  const float finishZ = screen->finishLine()->transform().position().z;
  // The crash has separated the body from the root, so the body part itself is sent over the line.
  glider().GetBodyPart()->transform().SetPosition({0.0f, 3.0f, finishZ - 2.0f});
  glider().GetBodyPart()->gameObject().GetComponent<engine::Rigidbody>()->setVelocity({0, 0, 10});
  RunFrames(60);
  EXPECT_FALSE(events.Saw(Level::LEVEL_COMPLETED));
  // Compared exactly: a refused take-off must not touch the velocity at all.
  const glm::vec3 before = glider().flightBody()->velocity();
  glider().TakeOff(50.0f);
  EXPECT_EQ(glider().flightBody()->velocity(), before);
  EXPECT_EQ(events.Count(Gameplay::GLIDER_LAUNCHED), 1);
}

TEST_F(GliderControllerTest, AGliderThatLeavesTheCourseEndsItsFlightWhereItIs) {
  StartLevel();
  PullBackAndRelease();
  RunFrames(30);
  const float reached = glider().GetDistanceTraveled();
  // Only the sideways position changes; z is kept so that the distance flown stays comparable with
  // the one read before.
  Teleport({400.0f, 3.0f, glider().transform().position().z});
  RunFrames(1);
  EXPECT_TRUE(flight().IsCrashed());
  // Outside the course there is no wait for the body to rest: crash and settling arrive within the
  // same frame.
  EXPECT_TRUE(glider().IsSettled());
  EXPECT_EQ(events.Count(Gameplay::GLIDER_CRASHED), 1);
  EXPECT_EQ(events.Count(Gameplay::GLIDER_BODY_SETTLED), 1);
  // The tolerance covers the rounding to a whole number, up to 0.5, and the frame flown since,
  // about 0.33 at a speed of 20.
  EXPECT_NEAR(glider().settledDistance(), reached, 1.5f);
}

TEST_F(GliderControllerTest, ABodyThatNeverRestsEndsTheFlightAfterTheWait) {
  StartLevel();
  FlyUntilCrashed();
  engine::Rigidbody* body = glider().GetBodyPart()->gameObject().GetComponent<engine::Rigidbody>();
  // Converts the timeout to frames at 60 a second; the loop stops 30 frames short of it, where the
  // flight must still be open.
  const int frames = static_cast<int>(game::GliderController::kSettleTimeout * 60.0f);
  for (int i = 0; i < frames - 30; ++i) {
    // Set again before each frame, since friction would otherwise bring the body to rest and end
    // the wait early.
    body->setAngularVelocity({0.0f, 3.0f, 0.0f});
    RunFrames(1);
  }
  EXPECT_FALSE(glider().IsSettled());
  ASSERT_TRUE(RunUntil(
      [&] {
        // The spin is kept up inside the condition too, so only the timeout can end the flight.
        // The 60 frames allowed cover the 30 left over from the loop.
        body->setAngularVelocity({0.0f, 3.0f, 0.0f});
        return glider().IsSettled();
      },
      60));
  EXPECT_EQ(events.Count(Gameplay::GLIDER_BODY_SETTLED), 1);
}

TEST_F(GliderControllerTest, TheKeyboardTestLaunchTakesOffOnceAtFiftyMetresASecond) {
  StartLevel();
  glider().activated = true;
  // The test mode steers on its own keys, without the joystick's steering.
  screen->gameObject().GetComponentInChildren<game::GliderJoystickController>()->setEnabled(false);
  input().KeyDown(engine::Key::Space);
  RunFrames(1);
#ifdef NDEBUG
  // With NDEBUG defined the key does nothing, and the checks in the other branch are compiled out.
  EXPECT_FALSE(flight().Launched());
#else
  ASSERT_TRUE(flight().Launched());
  EXPECT_EQ(events.Count(Gameplay::GLIDER_LAUNCHED), 1);
  input().KeyUp(engine::Key::Space);
  input().KeyDown(engine::Key::Q, 1);
  RunFrames(3);
  EXPECT_FLOAT_EQ(flight().pitchInput(), -1.0f);
  // A second press in flight must not launch again, so the count stays at one.
  input().KeyDown(engine::Key::Space);
  RunFrames(2);
  EXPECT_EQ(events.Count(Gameplay::GLIDER_LAUNCHED), 1);
#endif
}

TEST_F(GliderControllerTest, AMissingGliderTableKeepsTheValuesAndTheLaunchFallsBack) {
  // The start event is held back so that the index can be changed before the glider reads its
  // table.
  StartLevel(false);
  const float massBefore = flight().mass;
  // The index is zero-based and the log counts from one, hence level 41 in the message.
  levels->levelIndex = 40;
  SendLevelStarted();
  EXPECT_TRUE(log().Contains(
      "[UpdateGliderStats] Could not find current GliderPartItemSO for level 41, localLevel 1"));
  EXPECT_FLOAT_EQ(flight().mass, massBefore);
  const float capBefore = flight().maxSpeed;
  // The press sets the drag start position that the launch force is calculated from below.
  PressOnGlider();
  EXPECT_FLOAT_EQ(player().CalculateLaunchForce(player().dragStartPos()),
                  game::PlayerController::kFallbackLaunchSpeed);
  LiftFinger();
  // The glider still takes off without a table, but its speed cap stays as it was.
  glider().TakeOff(20.0f);
  EXPECT_TRUE(flight().Launched());
  EXPECT_FLOAT_EQ(flight().maxSpeed, capBefore);
}

TEST_F(GliderControllerTest, TiltsTowardsTheSideItIsDraggedTo) {
  StartLevel();
  const glm::vec3 at = glider().transform().position();
  EnterLaunchMode();
  PressOnGlider();
  engine::Input& pointer = input();
  pointer.PointerMove(0, ScreenOf({player().minX - 3.0f, at.y, at.z}));
  // Swings x by 0.01 from one move to the next, so the pointer keeps moving while the glider turns
  // into its tilt.
  for (int i = 0; i < 90; ++i)
    pointer.PointerMove(0, ScreenOf({player().minX - 3.0f - 0.01f * (i % 2), at.y, at.z}), i);
  RunFrames(90);
  const glm::vec3 angles = glider().transform().localEulerAngles();
  EXPECT_NEAR(angles.y, glider().maxYawAngle, 0.5f);
  EXPECT_NEAR(angles.z, glider().maxTiltAngle, 0.5f);
  // The pointer is three units or more beyond the left limit, yet the glider stops at the limit.
  EXPECT_NEAR(glider().transform().position().x, player().minX, 1e-3f);
}

}  // namespace
}  // namespace loftwing::testing

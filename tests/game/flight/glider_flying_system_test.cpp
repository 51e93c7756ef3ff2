/*
 * Checks the glider's flight model on two levels. The static formulas for lift, angle of attack
 * and speed cap are called with plain vectors and compared with results worked out by hand,
 * without a runtime. The other tests put the model on a rigidbody and take it through launch,
 * braking, steering, crash and finish, mostly by setting a velocity or a command, stepping 0.02 s
 * and reading the body back. The body keeps its velocity from step to step, so it is set again
 * wherever a figure must not depend on the step before.
 */
#include "game/flight/glider/glider_flying_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/data/glider_part_item_so.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::GliderFlyingSystem;
using game::LiftSettings;

constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

// The expected lift is sin(angle of attack) x coefficient x signed speed along the nose, cut to a
// fifth above the stall angle and held within plus or minus the maximum force. The settings are
// written in the order coefficient, maximum force, stall angle.
TEST(GliderLift, FollowsTheAngleOfAttackWithItsStallStepAndClamp) {
  // Velocities with 3-4-5 triangles: sin = 0.6 at an angle of attack of 36.87 degrees.
  const struct {
    const char* name;
    glm::vec3 velocity;
    LiftSettings settings;
    // The sign follows both the angle and the direction of travel. For {0, -3, -4} the angle is
    // 143.13 degrees, whose sine is still 0.6, but the speed along the nose is -4, so the lift is
    // -3.6, or -0.72 once stalled.
    float lift;
  } cases[] = {
      {"below the nose: 0.6 x 1.5 x 4", {0, -3, 4}, {1.5f, 40, 40}, 3.6f},
      {"stalled: a fifth of it", {0, -3, 4}, {1.5f, 40, 36.86f}, 0.72f},
      {"just under the stall angle", {0, -3, 4}, {1.5f, 40, 36.88f}, 3.6f},
      {"above the nose: negative", {0, 3, 4}, {1.5f, 40, 40}, -3.6f},
      {"tail first, stalled at 143 degrees", {0, -3, -4}, {1.5f, 40, 40}, -0.72f},
      {"tail first below the stall", {0, -3, -4}, {1.5f, 40, 150}, -3.6f},
      {"0.6 x 1.5 x 40 = 36 stays under the cap", {0, -30, 40}, {1.5f, 40, 40}, 36.0f},
      {"clamped to the maximum force", {0, -30, 40}, {1.5f, 20, 40}, 20.0f},
      {"clamped below too", {0, 30, 40}, {1.5f, 20, 40}, -20.0f},
      {"along the nose: nothing", {0, 0, 10}, {1.5f, 40, 40}, 0.0f},
      {"slower than 0.1 m/s: nothing", {0, -0.03f, 0.04f}, {1.5f, 40, 40}, 0.0f},
  };
  for (const auto& c : cases) {
    // The tolerance is fine enough for the slow case to mean something: without the 0.1 m/s floor
    // its lift would be 0.6 x 1.5 x 0.04 = 0.036.
    EXPECT_NEAR(GliderFlyingSystem::Lift(kForward, kRight, c.velocity, c.settings), c.lift, 1e-4f)
        << c.name;
  }
  // At exactly the stall angle the wing still lifts in full.
  const float alpha = GliderFlyingSystem::AngleOfAttack(kForward, kRight, {0, -3, 4});
  EXPECT_NEAR(alpha, 36.8699f, 1e-3f);
  // The stall angle passed in is the computed angle itself, since a rounded literal would land on
  // one side of it. Full lift here means that the stall needs an angle strictly greater than the
  // limit.
  EXPECT_NEAR(GliderFlyingSystem::Lift(kForward, kRight, {0, -3, 4}, {1.5f, 40, alpha}), 3.6f,
              1e-4f);
}

// The whole vector is scaled by cap / speed: 40 / 50 = 0.8 turns {0, 30, 40} into {0, 24, 32}.
// Limiting each component on its own would leave that vector as it was.
TEST(GliderSpeedCap, KeepsTheDirectionAndLeavesTheCapItself) {
  const struct {
    glm::vec3 velocity;
    float cap;
    glm::vec3 capped;
  } cases[] = {
      {{0, 30, 40}, 40, {0, 24, 32}},  // 50 m/s back to 40
      {{0, 24, 32}, 40, {0, 24, 32}},  // exactly the cap
      {{3, 0, 4}, 10, {3, 0, 4}},
      {{0, 0, -90}, 60, {0, 0, -60}},
  };
  for (const auto& c : cases) {
    const glm::vec3 result = GliderFlyingSystem::CapSpeed(c.velocity, c.cap);
    EXPECT_NEAR(result.x, c.capped.x, 1e-4f);
    EXPECT_NEAR(result.y, c.capped.y, 1e-4f);
    EXPECT_NEAR(result.z, c.capped.z, 1e-4f);
  }
}

// A bare flight model on a body in a world without gravity, one fixed step per frame, facing +z:
// only what the model itself adds moves it.
class FlightModelTest : public HeadlessTest {
 protected:
  // The expected velocities in these tests are worked out for this step length, so they change
  // with it: full braking at 20 m/s takes 1.0 x 20 x 0.02 = 0.4 m/s.
  static constexpr float kStep = 0.02f;

  FlightModelTest() {
    runtime().AddSystem<engine::Input>();
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    // A launch switches the body's gravity on. With none in the world that switch can be checked
    // without bending the velocities.
    engine::PhysicsWorld::Of(runtime()).setGravity(glm::vec3(0.0f));
    engine::GameObject& glider = runtime().CreateObject("Glider");
    body = &glider.AddComponent<engine::Rigidbody>();
    body->setAngularDrag(0.0f);
    flight = &glider.AddComponent<GliderFlyingSystem>();
    game::GliderPartItemSO plain;
    plain.mass = 2.0f;
    plain.liftCoefficient = 1.5f;
    plain.maxLiftForce = 40.0f;
    plain.stallAngle = 25.0f;
    flight->SetStats(plain);  // no drag, no pseudo gravity
    Steps(1);
  }

  void Steps(int count) { RunFrames(count, kStep); }
  void LaunchAt(float speed) {
    // The launched state is set at once, but the launch velocity is read only after a step, so the
    // two go together here.
    flight->Launch(speed);
    Steps(1);
  }

  engine::Rigidbody* body = nullptr;
  GliderFlyingSystem* flight = nullptr;
};

TEST_F(FlightModelTest, WaitsStillThenLaunchesAlongItsNoseWithTheLevelCapKept) {
  EXPECT_FALSE(body->useGravity());
  EXPECT_FALSE(flight->Launched());
  // No glider data for the level: the cap stays as it was, and a warning says so.
  flight->Launch(30.0f);
  EXPECT_TRUE(log().Contains("the speed cap stays at 60"));
  EXPECT_TRUE(flight->Launched());
  EXPECT_FLOAT_EQ(body->mass(), 2.0f);
  EXPECT_TRUE(body->useGravity());
  Steps(1);
  EXPECT_NEAR(body->velocity().z, 30.0f, 1e-4f);
  EXPECT_NEAR(flight->GetFlyingSpeed(), 30.0f, 1e-4f);
  EXPECT_EQ(flight->spinDir(), 0);
  EXPECT_NEAR(glm::length(body->angularVelocity()), 0.0f, 1e-5f);

  // One step brings the 90 m/s back to the cap of 60 that the launch left in place.
  body->setVelocity({0.0f, 0.0f, 90.0f});
  Steps(1);
  EXPECT_NEAR(glm::length(body->velocity()), 60.0f, 1e-3f);
  body->setVelocity({0.0f, 0.0f, -20.0f});
  // Read without a step in between: the speed is taken along the nose from the body's current
  // velocity, so moving tail first gives a negative figure.
  EXPECT_FLOAT_EQ(flight->GetFlyingSpeed(), -20.0f);
  EXPECT_FLOAT_EQ(flight->GetAbsoluteFlyingSpeed(), 20.0f);
}

// The strength is held between 0 and 1: 3.0 takes 0.4 m/s just as 1.0 does, and -1.0 takes nothing
// instead of speeding the glider up.
TEST_F(FlightModelTest, BrakeRemovesAShareOfTheForwardMotionPerSecond) {
  const struct {
    float strength;
    float after;  // 20 m/s less strength x 20 m/s x 0.02 s
  } cases[] = {{0.5f, 19.8f}, {1.0f, 19.6f}, {3.0f, 19.6f}, {-1.0f, 20.0f}};
  flight->Launch(20.0f);
  Steps(1);
  for (const auto& c : cases) {
    // The share is taken of the current speed, so each case has to start from 20 m/s again.
    body->setVelocity({0.0f, 0.0f, 20.0f});
    flight->Brake(c.strength);
    Steps(1);
    EXPECT_NEAR(body->velocity().z, c.after, 1e-4f) << c.strength;
  }
  // Moving backwards against the nose: nothing to brake.
  body->setVelocity({0.0f, 0.0f, -5.0f});
  flight->Brake(1.0f);
  Steps(1);
  EXPECT_NEAR(body->velocity().z, -5.0f, 1e-4f);
  // The space key holds the brake at half strength.
  body->setVelocity({0.0f, 0.0f, 20.0f});
  // The step takes 0.5 x 20 x 0.02 = 0.2 m/s: the full-strength request made earlier neither adds
  // to the key's brake nor wins over it.
  runtime().GetSystem<engine::Input>()->KeyDown(engine::Key::Space);
  Steps(1);
  EXPECT_NEAR(body->velocity().z, 19.8f, 1e-4f);
}

TEST_F(FlightModelTest, BrakeDoesNothingBeforeLaunchOrAfterACrash) {
  body->setVelocity({0.0f, 0.0f, 10.0f});
  flight->Brake(1.0f);
  Steps(1);
  EXPECT_NEAR(body->velocity().z, 10.0f, 1e-4f);
  LaunchAt(10.0f);
  // A crash stops the body but leaves Launched true, so the brake has to look at the crash state
  // too. The velocity is set again afterwards because a body at rest would pass even with a
  // working brake.
  flight->Crashed();
  EXPECT_TRUE(flight->IsCrashed());
  EXPECT_TRUE(flight->Launched());
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
  body->setVelocity({0.0f, 0.0f, 10.0f});
  flight->Brake(1.0f);
  Steps(1);
  EXPECT_NEAR(body->velocity().z, 10.0f, 1e-4f);
}

TEST_F(FlightModelTest, InputsReplaceTheCommandAndSteerTheNoseAndWings) {
  // A command is limited to -1 to 1 and then overwrites the one before: 3.0 gives 1.0, and -0.4
  // after it gives -0.4, not 0.6. It is accepted before the launch as well.
  flight->AddPitchInput(3.0f);
  EXPECT_FLOAT_EQ(flight->pitchInput(), 1.0f);
  flight->AddPitchInput(-0.4f);
  EXPECT_FLOAT_EQ(flight->pitchInput(), -0.4f);
  flight->AddRollInput(-7.0f);
  EXPECT_FLOAT_EQ(flight->rollInput(), -1.0f);

  LaunchAt(0.0f);
  flight->AddPitchInput(1.0f);
  flight->AddRollInput(0.0f);
  Steps(5);
  // Positive pitch turns about the right axis: the nose goes down.
  EXPECT_GT(body->angularVelocity().x, 0.0f);
  EXPECT_LT(flight->transform().forward().y, 0.0f);
  flight->AddPitchInput(0.0f);
  flight->AddRollInput(1.0f);
  // Stops the turn left over from the pitch steps, so that the wing drops through the roll
  // command.
  body->setAngularVelocity(glm::vec3(0.0f));
  Steps(5);
  // Positive roll drops the right wing.
  EXPECT_LT(flight->transform().right().y, 0.0f);

  flight->Crashed();
  // Commands after a crash are dropped and the last accepted ones stay: pitch 0 and roll 1.
  flight->AddPitchInput(0.5f);
  flight->AddRollInput(0.5f);
  EXPECT_FLOAT_EQ(flight->pitchInput(), 0.0f);
  EXPECT_FLOAT_EQ(flight->rollInput(), 1.0f);
}

TEST_F(FlightModelTest, LiftAndExtraGravityActOnlyInControlledFlight) {
  game::GliderPartItemSO heavy;
  heavy.mass = 2.0f;
  heavy.pseudoGravityMultiplier = 1.5f;
  flight->SetStats(heavy);
  // Still waiting for the launch, the glider must not sink although its multiplier is 1.5.
  body->setVelocity(glm::vec3(0.0f));
  Steps(1);
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
  LaunchAt(0.0f);
  // 1.5 m/s^2 downwards whatever the mass: 0.03 m/s per step.
  EXPECT_NEAR(body->velocity().y, -0.03f, 1e-5f);
  // Without control the pull stops but the velocity gained so far stays; one more step of it would
  // give -0.06.
  flight->CanControlGlider(false);
  Steps(1);
  EXPECT_NEAR(body->velocity().y, -0.03f, 1e-5f);
}

TEST_F(FlightModelTest, TheFinishEndsTheForcesAndAnnouncesTheLevel) {
  std::vector<std::string> seen;
  struct Sink {
    std::vector<std::string>* seen;
    std::string name;
    void On(const game::EventParam&) { seen->push_back(name); }
  };
  // Both sinks append to the same list, which makes the order of the two events visible and not
  // just their number.
  Sink finish{&seen, "finish"};
  Sink completed{&seen, "completed"};
  game::EventManager::StartListening(game::GameConstants::GAMEPLAY_EVENTS::GLIDER_FINISH_LEVEL,
                                     game::EventHandler(&finish, &Sink::On));
  game::EventManager::StartListening(game::GameConstants::LEVEL_EVENTS::LEVEL_COMPLETED,
                                     game::EventHandler(&completed, &Sink::On));
  game::GliderPartItemSO heavy;
  heavy.mass = 1.0f;
  heavy.pseudoGravityMultiplier = 1.5f;
  flight->SetStats(heavy);
  LaunchAt(10.0f);
  // Both events are raised inside the call: the list is compared before another frame runs.
  flight->CompleteLevel();
  EXPECT_EQ(seen, (std::vector<std::string>{"finish", "completed"}));
  EXPECT_FALSE(flight->Launched());
  const glm::vec3 before = body->velocity();
  flight->AddPitchInput(1.0f);
  // Three more steps of the pull would add 3 x 0.03 = 0.09 m/s downwards, far beyond the
  // tolerance, so the unchanged velocity shows that the finish really ended it.
  Steps(3);
  EXPECT_NEAR(glm::length(body->velocity() - before), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(body->angularVelocity()), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace loftwing::testing

// Crashes flown on a level screen as the game builds it, pilot and landing included.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/flight/flight_scene.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/landing/character_controller.h"
#include "game/flight/landing/flight_landing.h"
#include "game/flight/landing/ragdoll.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "support/event_log.h"

namespace loftwing::testing {
namespace {

using Gameplay = game::GameConstants::GAMEPLAY_EVENTS;

class CrashTest : public FlightTest {
 protected:
  void SetUp() override { game::RegisterFlightLandingTemplate(runtime().templates()); }

  game::CharacterController* seatedPilot() const {
    engine::Transform* pilot = glider().GetBodyPart()->transform().Find("Pilot");
    return pilot != nullptr ? pilot->gameObject().GetComponent<game::CharacterController>()
                            : nullptr;
  }
  // Launched, rolled onto its back with the keyboard, the glider comes down on its pilot's head.
  void CrashUpsideDown() {
    PullBackAndRelease();
    input().KeyDown(engine::Key::Right);
    RunFrames(50);
    input().KeyUp(engine::Key::Right);
    ASSERT_TRUE(RunUntil([this] { return flight().IsCrashed(); }, 60 * 30));
    RunFrames(1);
  }
};

TEST_F(CrashTest, APilotThatHitsTheGroundFallsOutOnceAndNobodySteersAnyMore) {
  StartLevel();
  EventLog& collided = EventLog::Attach(runtime(), {Gameplay::CHARACTER_COLLIDED});
  engine::Ref<game::CharacterController> figure(seatedPilot());
  ASSERT_TRUE(figure.alive()) << "the level screen fitted its glider's pilot";

  CrashUpsideDown();
  EXPECT_EQ(collided.Count(Gameplay::CHARACTER_COLLIDED), 1);
  EXPECT_TRUE(flight().Launched());
  EXPECT_FALSE(flight().CanControlGlider());
  EXPECT_TRUE(figure->ragdollAnimator->falling());
  EXPECT_EQ(figure->transform().parent(), &screen->transform()) << "out of the cockpit";
  ASSERT_TRUE(RunUntil([this] { return glider().IsSettled(); }, 60 * 12));
  EXPECT_EQ(collided.Count(Gameplay::CHARACTER_COLLIDED), 1) << "its later contacts say nothing";

  // A play-on's fresh glider brings its own pilot, seated; the fallen one goes with the old glider.
  game::EventManager::TriggerEvent(game::GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON,
                                   game::EventParam());
  RunFrames(1);
  EXPECT_FALSE(figure.alive());
  engine::Ref<game::CharacterController> fresh(seatedPilot());
  ASSERT_TRUE(fresh.alive());
  EXPECT_TRUE(flight().CanControlGlider());
  RunFrames(90);
  CrashUpsideDown();
  EXPECT_EQ(collided.Count(Gameplay::CHARACTER_COLLIDED), 2);
  EXPECT_EQ(fresh->transform().parent(), &screen->transform());
}

TEST_F(CrashTest, TheScatterNeverSpinsAPartBeyondTheCapAndEverySeedRestsNearTheCrash) {
  // The push is all a scattered body has left (the crash stopped it): at most 15 m/s on its 1 kg,
  // which throws it at most v^2 / g ahead or back before it lands. Spinning without a cap, pieces
  // rolled off like wheels from the same crash to anywhere between 48 and 92 m.
  constexpr float kHardestPush = 15.0f;
  const float band = kHardestPush * kHardestPush / 9.81f;
  float crashedAt = -1.0f;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    StartLevel();
    runtime().random().Seed(seed);
    FlyUntilCrashed();
    // The same script crashes at the same place whatever the seed: only the scatter draws.
    if (crashedAt < 0.0f)
      crashedAt = glider().GetDistanceTraveled();
    EXPECT_FLOAT_EQ(glider().GetDistanceTraveled(), crashedAt) << "seed " << seed;
    float fastestSpin = 0.0f;
    const bool settled = RunUntil(
        [&] {
          for (const auto& part : glider().gliderParts) {
            const auto* body =
                part ? part->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
            if (body != nullptr)
              fastestSpin = std::max(fastestSpin, glm::length(body->angularVelocity()));
          }
          return glider().IsSettled();
        },
        60 * 12);
    ASSERT_TRUE(settled) << "seed " << seed;
    EXPECT_LE(fastestSpin, engine::Rigidbody::kDefaultMaxAngularVelocity + 1e-3f)
        << "seed " << seed;
    EXPECT_NEAR(static_cast<float>(glider().settledDistance()), crashedAt, band) << "seed " << seed;
  }
}

}  // namespace
}  // namespace loftwing::testing

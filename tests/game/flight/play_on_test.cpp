/*
 * Checks that triggering LEVEL_PLAY_ON after a crash replaces the settled glider, and that the
 * spawn point, upgrades, events, views, stick and sling all refer to the new one. The single test
 * flies until the crash, waits for the glider to settle, triggers the event and inspects the state
 * one frame later. It ends with a second flight, so the bindings are tried in use as well as
 * compared.
 */
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "flight_scene.h"
#include "game/flight/flight_area.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/glider_spawner.h"
#include "game/flight/input/glider_joystick.h"
#include "game/flight/input/glider_joystick_controller.h"
#include "game/flight/input/player_controller.h"
#include "game/flight/input/sling_shot_controller.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::testing {
namespace {

using Gameplay = game::GameConstants::GAMEPLAY_EVENTS;
using Level = game::GameConstants::LEVEL_EVENTS;

TEST_F(FlightTest, APlayOnGivesAFreshGliderOnTheFieldAndEverythingBindsToIt) {
  StartLevel(true, 0, 6);
  const glm::vec3 spawn =
      screen->gameObject().GetComponentInChildren<game::FlightArea>()->gliderSpawnPosition;
  FlyUntilCrashed();
  ASSERT_TRUE(RunUntil([this] { return glider().IsSettled(); }, 60 * 12));
  // Held as a Ref rather than a plain pointer, because alive() is asked after the object is
  // expected to be gone.
  engine::Ref<game::GliderController> old(&glider());
  game::EventManager::TriggerEvent(Level::LEVEL_PLAY_ON, game::EventParam());
  RunFrames(1);
  EXPECT_FALSE(old.alive());

  // The same level and upgrades, waiting on the field.
  game::GliderController& fresh = glider();
  EXPECT_TRUE(fresh.CanTakeOff());
  EXPECT_NEAR(glm::length(fresh.transform().position() - spawn), 0.0f, 1e-3f);
  EXPECT_EQ(OpenParts(), (std::vector<std::string>{"Body", "TopWing"}));
  EXPECT_FLOAT_EQ(flight().liftCoefficient, 15.221f);
  const game::EventParam* respawned = events.Last(Gameplay::GLIDER_RESPAWNED);
  ASSERT_NE(respawned, nullptr);
  EXPECT_EQ(respawned->paramGliderController.get(), &fresh);
  // The respawn is the last event recorded, so both progress inits counted on the next line came
  // before it.
  EXPECT_EQ(events.seen().back(), Gameplay::GLIDER_RESPAWNED);
  EXPECT_EQ(events.Count(Gameplay::LEVEL_PROGRESS_INIT), 2);

  // Back in the edit phase with the stick off; the sling, views and stick steer the new one.
  EXPECT_EQ(player().vcamStart->priority, game::PlayerController::kActivePriority);
  EXPECT_FALSE(player().inLaunchMode());
  auto* stick = screen->gameObject().GetComponentInChildren<game::GliderJoystick>(true);
  EXPECT_FALSE(stick->IsJoystickEnabled());
  auto* sling = screen->gameObject().GetComponentInChildren<game::SlingShotController>();
  EXPECT_EQ(sling->glider.get(), &fresh.gameObject());
  EXPECT_TRUE(sling->isFollowing);
  EXPECT_EQ(player().vcamLaunch->follow(), &fresh.GetBodyPart()->transform());
  auto* steering = screen->gameObject().GetComponentInChildren<game::GliderJoystickController>();
  EXPECT_EQ(steering->glider.get(), &flight());

  // And it flies again, once the view is back behind it.
  RunFrames(90);
  FlyUntilCrashed();
  // One launch before the crash and one after it; the count runs on across the play-on.
  EXPECT_EQ(events.Count(Gameplay::GLIDER_LAUNCHED), 2);
  EXPECT_TRUE(RunUntil([this] { return glider().IsSettled(); }, 60 * 12));
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Flies one launch and prints the events, a flight trace and the final distance and inertia. It
 * makes no expectations of its own, so its result is the printed output.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/physics/rigidbody.h"
#include "flight_scene.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/input/player_controller.h"

namespace loftwing::testing {
namespace {

TEST_F(FlightTest, Explore) {
  StartLevel();
  EnterLaunchMode();
  RunFrames(2);
  std::printf("glider at z %.2f minZ %.2f\n", glider().transform().position().z, player().minZ);
  PullBackAndRelease();
  for (const auto& e : events.seen())
    std::printf("event %s\n", e.c_str());
  std::printf("launched %d at z %.2f\n", flight().Launched(), glider().transform().position().z);
  // At most 1200 frames, 20 seconds at 60 a second, so a glider that never settles still ends the
  // loop; the lines after it then print an unsettled flight.
  for (int i = 0; i < 60 * 20 && !glider().IsSettled(); ++i) {
    RunFrames(1);
    // Every 15th frame gives four samples a second.
    if (i % 15 == 0) {
      auto p = glider().GetBodyPart()->transform().position();
      auto v = glider().flightBody()->velocity();
      // An angle of -1.0 means there is no propeller, or that the first entry is null.
      std::printf("props %zu rot %.1f ", glider().propellers.size(), glider().propellers.empty() || !glider().propellers[0] ? -1.0f : glider().propellers[0]->transform().localEulerAngles().z);
      std::printf("t %.2f pos %.1f %.1f %.1f v %.1f %.1f %.1f speed %.1f crashed %d\n", i / 60.0,
                  p.x, p.y, p.z, v.x, v.y, v.z, flight().GetFlyingSpeed(), flight().IsCrashed());
    }
  }
  for (const auto& e : events.seen())
    std::printf("event %s\n", e.c_str());
  std::printf("distance %d\n", glider().settledDistance());
  std::printf("inertia %.3f %.3f %.3f\n", glider().flightBody()->inertiaTensor().x,
              glider().flightBody()->inertiaTensor().y, glider().flightBody()->inertiaTensor().z);
}

}  // namespace
}  // namespace loftwing::testing

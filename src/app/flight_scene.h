#pragma once
// The "flight" scene: the level manager's current level (level 1 on a new save) on its level
// screen, with the managers a flight reads, started as the game controller starts a level; for
// flying by hand and for screenshots until the game scene plays whole levels. "flight_demo" is the
// same level with a scripted launch and the joystick held, for screenshots of the flight.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kFlightSceneName = "flight";
inline constexpr const char* kFlightDemoSceneName = "flight_demo";

void RegisterFlightScenes(engine::Runtime& runtime);

}  // namespace loftwing::app

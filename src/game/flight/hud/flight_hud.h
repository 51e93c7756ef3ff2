#pragma once
// The "FlightHud" template: the level screen's display in flight, on a canvas of its own: the
// speedometer and the distance at the top, the level's progress bar with the glider icon up the
// right edge. Everything waits hidden for the launch.

#include "engine/core/fwd.h"
#include "game/flow/level_screen_template.h"

namespace loftwing::game {

void RegisterFlightHudTemplate(engine::Templates& templates);

}  // namespace loftwing::game

#pragma once
// The "FlightHud" template: the level screen's display in flight, on a canvas of its own: the
// speedometer and the distance at the top, the level's progress bar with the glider icon up the
// right edge. Everything waits hidden for the launch.

#include <glm/vec2.hpp>

#include "engine/core/fwd.h"
#include "game/flow/level_screen_template.h"

namespace loftwing::engine {
class Text;
}

namespace loftwing::game {

// The centre of the distance pill (the speedometer's mirrors it), from the top centre of the
// screen in canvas units: the pills hang clear of the lives and coins bar above them, on a 9:16
// screen as on a taller phone.
inline constexpr glm::vec2 kDistancePillCenter{235.0f, -210.0f};

void RegisterFlightHudTemplate(engine::Templates& templates);

// The distance pill's number, for a pill centred at `pillCenter` in `parent`; the flight summary
// lays its own distance exactly over the pill's, so that a flight shows one distance.
engine::Text& DistanceLabel(engine::Transform& parent, glm::vec2 pillCenter);

}  // namespace loftwing::game

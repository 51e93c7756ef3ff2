#pragma once
// The edges of a flight on a level screen, and the popup that starts it:
// - the "FlightLanding" template, built under the level screen: the flag and its controller, the
//   flight summary canvas, the layout report and the fitter of the gliders' pilots;
// - BuildGameFlowPopup, the "tap to fly" and back controls, for the scene's popup canvas.

#include "engine/core/fwd.h"
#include "game/flow/level_screen_template.h"

namespace loftwing::game {

class GameFlowPopup;

void RegisterFlightLandingTemplate(engine::Templates& templates);

// A full-screen popup under `popupCanvas`; register it with the popup manager as "game_flow".
GameFlowPopup& BuildGameFlowPopup(engine::Transform& popupCanvas);

}  // namespace loftwing::game

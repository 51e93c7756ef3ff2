#pragma once
// The "FlightRig" template: everything a level screen needs to fly, built from the level's course
// parameters (the template's data): the flight area and the glider on its launch field, the sling,
// the level's camera with its three virtual cameras (start, launch chase, crash), the touch layer
// with the input manager and player controller, and the joystick. Built under the level screen's
// root, as the object "Flight".
//
// The pieces are found by name below "Flight": "Glider", "Sling", "Main Camera", "VcamStart",
// "VcamLaunch", "VcamCrash", "TouchLayer", "JoystickCanvas". The pilot figure is the object
// "Pilot" under the glider's "Body" part.

#include "engine/core/fwd.h"
#include "game/flow/level_screen_template.h"

namespace loftwing::game {

// Registers "FlightRig" and the "Glider" template it builds on.
void RegisterFlightTemplates(engine::Templates& templates);

}  // namespace loftwing::game

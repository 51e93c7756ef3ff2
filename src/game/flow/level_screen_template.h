#pragma once
// The "LevelScreen" template: a level screen whose course is built from the level database's
// course parameters, with the flight rig (the glider design they name, "glider", on the launch
// field, its sling, cameras and controls); and the one call that puts a level's screen on stage.
// The flight templates must be registered too (RegisterFlightTemplates).

#include "engine/core/fwd.h"
#include "game/flow/level_model.h"

namespace loftwing::game {

class LevelScreen;

inline constexpr const char* kLevelScreenTemplate = "LevelScreen";
// What a level screen flies with, asked for by name: the flight registers them. The rig is always
// built; the HUD and the landing pieces where they are registered.
inline constexpr const char* kFlightRigTemplate = "FlightRig";
inline constexpr const char* kFlightHudTemplate = "FlightHud";
inline constexpr const char* kFlightLandingTemplate = "FlightLanding";
// What pays for the coins the glider takes, and shows it; registered by the pickups.
inline constexpr const char* kPickupsTemplate = "Pickups";

void RegisterLevelScreenTemplate(engine::Templates& templates);

// Builds the screen's template under `parent` and gives it the screen's level data; nullptr (with
// an error line) when the template is unknown.
LevelScreen* InstantiateLevelScreen(engine::Runtime& runtime, const LevelScreenTemplate& screen,
                                    engine::Transform* parent);

}  // namespace loftwing::game

#pragma once
// The "Glider" template: builds a glider design into objects, one child per part named after it
// (a "Body", a "LeftWing"...), each holding its pieces' meshes and colliders. The design is named
// by the instance data's "design" ("Gliders/Classic" when absent).

#include "engine/core/fwd.h"

namespace loftwing::game {

inline constexpr const char* kGliderTemplate = "Glider";
inline constexpr const char* kDefaultGliderDesign = "Gliders/Classic";

void RegisterGliderTemplate(engine::Templates& templates);

}  // namespace loftwing::game

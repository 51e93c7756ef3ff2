#pragma once
// The "Glider" template: builds a glider design into objects, one child per part named after it
// (a "Body", a "LeftWing"...), each holding its pieces' meshes and colliders. The design is named
// by the instance data's "design" ("Gliders/Classic" when absent).

#include "engine/core/fwd.h"

namespace loftwing::game {

inline constexpr const char* kGliderTemplate = "Glider";
inline constexpr const char* kDefaultGliderDesign = "Gliders/Classic";

struct GliderDesign;

void RegisterGliderTemplate(engine::Templates& templates);
// The objects of `design` under `parent`: what the template builds once the design is read.
engine::GameObject& BuildGlider(engine::Scene& scene, engine::Transform* parent,
                                const GliderDesign& design);

}  // namespace loftwing::game

#pragma once
// Puts a course's placements into the scene through the engine's named templates, one instance per
// piece: every coin of a run is the "Coin" template, a bomb "Bomb", a flame "Flame". The parts of
// the game that own these pieces register them; a kind whose template nobody registered is left
// out, with one warning per course.

#include "engine/core/fwd.h"
#include "game/world/course/course_desc.h"

namespace loftwing::game {

inline constexpr const char* kCoinTemplate = "Coin";
inline constexpr const char* kBombTemplate = "Bomb";
inline constexpr const char* kFlameTemplate = "Flame";
// The key of a coin's worth (metres of flight) in the data the "Coin" template is given.
inline constexpr const char* kCoinValueKey = "value";

const char* PlacementTemplate(PlacementKind kind);

// Each piece is built under a "Placements" child of `course`, at its point.
void AddPlacements(engine::Scene& scene, engine::Transform& course, const CourseDesc& desc);

}  // namespace loftwing::game

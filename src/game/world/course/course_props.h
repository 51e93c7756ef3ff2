#pragma once
// The pieces of a course that stand on the ground: finish gate, distance markers and decorations.

#include "engine/core/fwd.h"
#include "game/world/course/course_desc.h"

namespace loftwing::game {

void AddFinishGate(engine::Scene& scene, engine::Transform& course, const CourseDesc& desc);
// A post with its distance in metres every 50 m from the launch field to the end of the ground.
void AddDistanceMarkers(engine::Scene& scene, engine::Transform& course, const CourseDesc& desc);
// Trees and rocks beside the course, clouds above it and hills far off, placed from the seed.
void AddDecorations(engine::Scene& scene, engine::Transform& course, const CourseDesc& desc);

}  // namespace loftwing::game

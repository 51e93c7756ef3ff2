#pragma once
// The pieces of a course that stand on the ground: finish gate, distance markers and decorations.
// Static pieces go into the course's scenery batches; only what acts (the finish trigger) and what
// is see-through (its volume) are objects of their own.

#include "engine/core/fwd.h"
#include "game/world/course/course_desc.h"
#include "game/world/course/course_scenery.h"

namespace loftwing::game {

void AddFinishGate(engine::Scene& scene, engine::Transform& course, const CourseDesc& desc,
                   CourseScenery& scenery);
// A post with its distance in metres every 50 m from the launch field to the end of the ground.
void AddDistanceMarkers(const CourseDesc& desc, CourseScenery& scenery);
// Trees and rocks beside the course, clouds above it and hills far off, placed from the seed.
void AddDecorations(const CourseDesc& desc, CourseScenery& scenery);

}  // namespace loftwing::game

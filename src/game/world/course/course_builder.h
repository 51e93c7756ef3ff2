#pragma once
// Builds a course into scene objects: the ground (tagged "Plane", with a terrain collider), the
// launch field, distance markers, the finish gate with its trigger (tagged "Finish_Line") and the
// theme's decorations, and its placements through their named templates (course_placements.h).

#include "engine/core/fwd.h"
#include "game/world/course/course_desc.h"

namespace loftwing::game {

inline constexpr const char* kGroundTag = "Plane";
inline constexpr const char* kFinishLineTag = "Finish_Line";

// Returns the course's root object, a child of `parent`.
engine::GameObject& BuildCourse(engine::Scene& scene, engine::Transform* parent,
                                const CourseDesc& course);

}  // namespace loftwing::game

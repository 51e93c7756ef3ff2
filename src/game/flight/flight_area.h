#pragma once
// The flight's ground rules on a level screen: where a glider waits and may be dragged for the
// launch, and the box of the course a flying glider must stay in. The flight rig puts it on the
// "Flight" object that holds the glider.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/component.h"

namespace loftwing::game {

class FlightArea : public engine::Component {
 public:
  // Where a glider waits for its launch, world, and how far its nose points up (degrees): it
  // leaves along its nose.
  glm::vec3 gliderSpawnPosition{0.0f};
  float launchPitch = 0.0f;
  // The glider design the level flies ("Gliders/Classic").
  std::string gliderDesign;
  // The launch field the glider may be dragged about, world x and z.
  float dragMinX = -2.0f;
  float dragMaxX = 2.0f;
  float dragMinZ = -3.0f;
  float dragMaxZ = 1.0f;
  // The course's box; a glider outside it has left the course.
  glm::vec3 boundsMin{-1e9f};
  glm::vec3 boundsMax{1e9f};

  bool InCourse(const glm::vec3& point) const;
};

}  // namespace loftwing::game

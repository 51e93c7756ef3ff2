/*
 * Tests a point against the course box on all three axes; a point exactly on a face counts as
 * inside.
 */
#include "game/flight/flight_area.h"

namespace loftwing::game {

bool FlightArea::InCourse(const glm::vec3& point) const {
  return point.x >= boundsMin.x && point.x <= boundsMax.x && point.y >= boundsMin.y &&
         point.y <= boundsMax.y && point.z >= boundsMin.z && point.z <= boundsMax.z;
}

}  // namespace loftwing::game

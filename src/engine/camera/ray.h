#pragma once
// A half-line in the world: where a screen pick starts and the unit direction it goes.

#include <glm/vec3.hpp>

namespace loftwing::engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace loftwing::engine

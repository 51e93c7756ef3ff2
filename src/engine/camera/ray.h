#pragma once
// A half-line in the world: where a screen pick starts and the unit direction it goes; and the
// plane a pick can be dragged along (the sling's drag plane, say), with where a ray meets it.

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace loftwing::engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance == 0; the normal is a unit vector.
struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  Plane() = default;
  // Through `point`, facing along `inNormal` (normalised here; a zero normal leaves the plane
  // without one, and no ray meets it).
  Plane(const glm::vec3& inNormal, const glm::vec3& point) {
    const float length = glm::length(inNormal);
    normal = length > 0.0f ? inNormal / length : glm::vec3(0.0f);
    distance = -glm::dot(normal, point);
  }

  float GetDistanceToPoint(const glm::vec3& point) const {
    return glm::dot(normal, point) + distance;
  }
};

struct PlaneHit {
  float distance = 0.0f;  // along the ray, in units of its direction
  glm::vec3 point{0.0f};
};

// Where the ray meets the plane ahead of its origin (an origin on the plane meets it at 0). None
// when the ray runs parallel to the plane, when the plane lies behind the origin, and for
// anything that is not a finite number: a hit is never NaN or infinite.
inline std::optional<PlaneHit> Intersect(const Ray& ray, const Plane& plane) {
  const float along = glm::dot(plane.normal, ray.direction);
  const float scale = glm::length(plane.normal) * glm::length(ray.direction);
  if (!(std::abs(along) > scale * 1e-6f))
    return std::nullopt;
  const float distance = -plane.GetDistanceToPoint(ray.origin) / along;
  const glm::vec3 point = ray.GetPoint(distance);
  if (!(distance >= 0.0f) || !std::isfinite(distance) || !std::isfinite(point.x) ||
      !std::isfinite(point.y) || !std::isfinite(point.z)) {
    return std::nullopt;
  }
  return PlaneHit{distance, point};
}

}  // namespace loftwing::engine

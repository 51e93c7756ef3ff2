/*
 * Builds a Bullet sphere and reports its volume, both from one scaled radius, so collision shape
 * and volume agree at any scale.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace loftwing::engine {

void SphereCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::setRadius(float radius) {
  radius_ = std::abs(radius);
  ShapeChanged();
}

float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
  // Bullet's sphere has a single radius, so the largest axis wins: radius 0.5 at scale (1, -3, 2)
  // gives 1.5.
  const glm::vec3 s = glm::abs(scale);
  return radius_ * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(const glm::vec3& scale) const {
  const float r = ScaledRadius(scale);
  return 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
}

}  // namespace loftwing::engine

/*
 * Builds a Bullet capsule and its volume from one shared measurement, so that collision and mass
 * shares agree on the scaled size. The setters for radius and height drop signs, the one for
 * direction clamps the axis.
 */
#include "engine/physics/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"

namespace loftwing::engine {

void CapsuleCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = std::abs(radius);
  ShapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = std::abs(height);
  ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  LW_ASSERT(axis >= 0 && axis <= 2, "a capsule runs along x (0), y (1) or z (2)");
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

// The two cross axes share the larger scale because a capsule stays round. Radius 0.5 and height 2
// along y at scale (2, 1, 1) give radius 1 and length max(0, 2 - 2) = 0, a sphere.
void CapsuleCollider::Measure(const glm::vec3& scale, float& radius, float& length) const {
  const glm::vec3 s = glm::abs(scale);
  const float along = s[direction_];
  const float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  radius = radius_ * across;
  length = std::max(0.0f, height_ * along - 2.0f * radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  float radius = 0.0f;
  float length = 0.0f;
  Measure(scale, radius, length);
  // Bullet's capsule height leaves out the caps, as length does.
  switch (direction_) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, length);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, length);
    default:
      return std::make_unique<btCapsuleShape>(radius, length);
  }
}

float CapsuleCollider::Volume(const glm::vec3& scale) const {
  float radius = 0.0f;
  float length = 0.0f;
  Measure(scale, radius, length);
  const float pi = std::numbers::pi_v<float>;
  // A cylinder plus the two caps, which together make one sphere.
  return pi * radius * radius * length + 4.0f / 3.0f * pi * radius * radius * radius;
}

}  // namespace loftwing::engine

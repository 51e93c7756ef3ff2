/*
 * Turns a box's size and the object's scale into a Bullet shape and a volume; both setters call
 * ShapeChanged so the shape is built again.
 */
#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"

namespace loftwing::engine {

void BoxCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = glm::abs(size);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  // Bullet takes half extents: size 2 at scale -3 gives 3.
  return std::make_unique<btBoxShape>(ToBullet(size_ * glm::abs(scale) * 0.5f));
}

float BoxCollider::Volume(const glm::vec3& scale) const {
  const glm::vec3 extent = size_ * glm::abs(scale);
  return extent.x * extent.y * extent.z;
}

}  // namespace loftwing::engine

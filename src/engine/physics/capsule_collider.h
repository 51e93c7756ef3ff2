#pragma once
// A capsule along the object's x, y or z axis (`direction` 0, 1 or 2) centred at `center`:
// `height` is the whole length, end caps included, so it is never less than twice the radius.

#include "engine/physics/collider.h"

namespace loftwing::engine {

class CapsuleCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeOffset(const glm::vec3& scale) const override { return center_ * scale; }
  float Volume(const glm::vec3& scale) const override;

 private:
  // Radius and the length between the two cap centres, at this scale.
  void Measure(const glm::vec3& scale, float& radius, float& length) const;

  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace loftwing::engine

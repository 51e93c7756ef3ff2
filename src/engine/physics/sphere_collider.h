#pragma once
// A sphere centred at `center` in the object's frame; its radius grows with the largest scale.

#include "engine/physics/collider.h"

namespace loftwing::engine {

class SphereCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeOffset(const glm::vec3& scale) const override { return center_ * scale; }
  float Volume(const glm::vec3& scale) const override;

 private:
  float ScaledRadius(const glm::vec3& scale) const;

  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace loftwing::engine

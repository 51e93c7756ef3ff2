#pragma once
// A box of `size` metres centred at `center` in the object's frame, scaled with the object.

#include "engine/physics/collider.h"

namespace loftwing::engine {

class BoxCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center);
  const glm::vec3& size() const { return size_; }
  void setSize(const glm::vec3& size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeOffset(const glm::vec3& scale) const override { return center_ * scale; }
  float Volume(const glm::vec3& scale) const override;

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace loftwing::engine

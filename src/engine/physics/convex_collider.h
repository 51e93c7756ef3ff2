#pragma once
// The convex hull of a set of points given in the object's frame, scaled with the object: for
// glider parts and debris that boxes fit badly. Bullet treats the hull's origin as its centre of
// mass; its inertia is that of its bounding box.

#include <vector>

#include "engine/physics/collider.h"

namespace loftwing::engine {

class ConvexCollider : public Collider {
 public:
  const std::vector<glm::vec3>& points() const { return points_; }
  // Points that are not finite numbers are dropped with an error; without points there is nothing
  // to collide with.
  void SetPoints(std::vector<glm::vec3> points);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeOffset(const glm::vec3& /*scale*/) const override { return glm::vec3(0.0f); }
  float Volume(const glm::vec3& scale) const override;

 private:
  std::vector<glm::vec3> points_;
};

}  // namespace loftwing::engine

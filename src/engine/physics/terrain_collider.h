#pragma once
// Static ground as a height field: a grid of samplesX by samplesZ heights (metres) spread evenly
// over size.x by size.y metres, from the object's origin towards +x and +z, row by row along z:
// heights[z * samplesX + x]. It never moves, not even below a rigid body.

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/collider.h"

namespace loftwing::engine {

class TerrainCollider : public Collider {
 public:
  // Bad data (fewer than 2 x 2 samples, a count that does not match the grid, sizes not above 0,
  // heights that are not numbers) is logged and replaced by flat ground at height 0 over the given
  // size (1 x 1 m when the size is bad too).
  void SetHeights(int samplesX, int samplesZ, std::vector<float> heights, const glm::vec2& size);

  int samplesX() const { return samplesX_; }
  int samplesZ() const { return samplesZ_; }
  const std::vector<float>& heights() const { return heights_; }
  const glm::vec2& size() const { return size_; }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeOffset(const glm::vec3& scale) const override;
  float Volume(const glm::vec3& /*scale*/) const override { return 0.0f; }
  bool StaticOnly() const override { return true; }

 private:
  int samplesX_ = 0;
  int samplesZ_ = 0;
  std::vector<float> heights_;
  glm::vec2 size_{1.0f};
  float minHeight_ = 0.0f;
  float maxHeight_ = 0.0f;
};

}  // namespace loftwing::engine

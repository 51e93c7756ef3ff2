#pragma once
// A line through given world points, drawn as a flat ribbon of `width` metres lying across the
// world's up axis: a path seen on the ground from above. Points are the caller's; nothing fades.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/renderable.h"

namespace loftwing::engine {

class LineRenderer : public Renderable {
 public:
  float width = 0.3f;
  Color color{1.0f};

  void SetPositions(const std::vector<glm::vec3>& positions) { positions_ = positions; }
  void Clear() { positions_.clear(); }
  int positionCount() const { return static_cast<int>(positions_.size()); }
  const std::vector<glm::vec3>& positions() const { return positions_; }

  void Collect(RenderCollector& collector) override;

 private:
  std::vector<glm::vec3> positions_;
};

}  // namespace loftwing::engine

#pragma once
// A line through a list of points, drawn as a strip that faces the camera with smooth edges:
// outlines, paths and rings in the world. Points are in the object's own space (so the line
// moves, turns and scales with it) unless useWorldSpace is set; widths are in metres and blend
// from the first point to the last, as the colours do.

#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/renderable.h"

namespace loftwing::engine {

class LineRenderer : public Renderable {
 public:
  bool useWorldSpace = false;
  // Joins the last point back to the first.
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1.0f};
  Color endColor{1.0f};

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  void SetPosition(int index, const glm::vec3& position);
  void SetPositions(std::span<const glm::vec3> positions);
  const glm::vec3& GetPosition(int index) const;

  void Collect(RenderCollector& collector) override;

 private:
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec3> world_;  // kept to spare an allocation per frame
};

}  // namespace loftwing::engine

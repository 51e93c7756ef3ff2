#pragma once
// A trail: a ribbon through the places its object has been during the last `time` seconds, facing
// the camera, narrowing and fading from head to tail. Points are laid at least minVertexDistance
// apart after each frame's movement; the head always sits on the object.

#include <deque>
#include <glm/vec3.hpp>

#include "engine/render/color.h"
#include "engine/render/renderable.h"

namespace loftwing::engine {

class TrailRenderer : public Renderable {
 public:
  float time = 1.0f;  // seconds a point lasts
  float minVertexDistance = 0.1f;
  float startWidth = 0.3f;  // at the head
  float endWidth = 0.0f;    // at the tail
  Color startColor{1.0f};
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  // While false no new points are laid; the existing ones still fade out.
  bool emitting = true;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void LateUpdate() override;
  void Collect(RenderCollector& collector) override;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  std::deque<Point> points_;  // oldest first
  glm::vec3 head_{0.0f};
  bool hasHead_ = false;
};

}  // namespace loftwing::engine

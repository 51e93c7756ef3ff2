#pragma once
// A smooth path through a list of points (uniform Catmull-Rom segments), sampled by arc length so
// that a linear tween along it moves at an even speed. Coin flights fly along such paths.

#include <glm/vec3.hpp>
#include <vector>

namespace loftwing::engine {

class CatmullRomPath {
 public:
  static constexpr int kDefaultResolution = 10;

  // `resolution` is the number of length samples per segment between two points.
  explicit CatmullRomPath(std::vector<glm::vec3> points, int resolution = kDefaultResolution);

  // The point at `fraction` of the path's length; fractions outside [0, 1] are clamped. The ends
  // are the first and last points exactly.
  glm::vec3 PointAt(float fraction) const;
  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  const std::vector<glm::vec3>& points() const { return points_; }

 private:
  glm::vec3 SegmentPoint(std::size_t segment, float s) const;

  std::vector<glm::vec3> points_;
  int resolution_;
  // Path length up to each sample; sample i lies in segment i / resolution.
  std::vector<float> distances_;
};

}  // namespace loftwing::engine

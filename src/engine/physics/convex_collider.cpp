/*
 * Holds the points of a convex hull and builds from them both the Bullet shape and the volume. The
 * setter filters the points once, so the other methods can rely on finite coordinates; it then
 * reports the change through ShapeChanged. Points stay unscaled in the member, and each method
 * multiplies the scale in itself.
 */
#include "engine/physics/convex_collider.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"

namespace loftwing::engine {
namespace {

bool Finite(const glm::vec3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

void ConvexCollider::SetPoints(std::vector<glm::vec3> points) {
  const std::size_t given = points.size();
  std::erase_if(points, [](const glm::vec3& p) { return !Finite(p); });
  if (points.size() != given) {
    Log::Error("ConvexCollider on \"" + gameObject().name() + "\": dropped " +
               std::to_string(given - points.size()) + " points that are not numbers");
  }
  points_ = std::move(points);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> ConvexCollider::CreateShape(const glm::vec3& scale) const {
  // No shape at all for an empty set, rather than a hull without vertices.
  if (points_.empty())
    return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounding box update, which would otherwise run for every point;
  // recalcLocalAabb then does it once.
  for (const glm::vec3& p : points_)
    hull->addPoint(ToBullet(p * scale), false);
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  return hull;
}

float ConvexCollider::Volume(const glm::vec3& scale) const {
  // Fewer than four points cannot enclose a volume.
  if (points_.size() < 4)
    return 0.0f;
  std::vector<glm::vec3> scaled;
  scaled.reserve(points_.size());
  for (const glm::vec3& p : points_)
    scaled.push_back(p * scale);
  btConvexHullComputer hull;
  hull.compute(&scaled.front().x, sizeof(glm::vec3), static_cast<int>(scaled.size()), 0.0f, 0.0f);
  // Sum of the tetrahedra from the origin to a fan of triangles over every face.
  float sixTimes = 0.0f;
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const btVector3& a = hull.vertices[first->getSourceVertex()];
    const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
    // The fan skips the two edges that touch its first vertex: a face 0,1,2,3 gives triangles
    // 0,1,2 and 0,2,3.
    while (edge->getTargetVertex() != first->getSourceVertex()) {
      const btVector3& b = hull.vertices[edge->getSourceVertex()];
      const btVector3& c = hull.vertices[edge->getTargetVertex()];
      sixTimes += a.dot(b.cross(c));
      edge = edge->getNextEdgeOfFace();
    }
  }
  // Tetrahedra beyond the body cancel by sign, so the origin may lie outside the hull. With
  // corners at the origin and one unit along each axis, only the slanted face counts: 1 / 6.
  return std::abs(sixTimes) / 6.0f;
}

}  // namespace loftwing::engine

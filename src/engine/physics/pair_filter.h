#pragma once
// Which Bullet objects may touch: the broad-phase test that applies the layer matrix (with the
// rules that something must move and that a body never meets its own parts), and the shape tags
// that let Bullet apply the matrix to single parts of compound bodies.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionShape;

namespace loftwing::engine {

class BodyTable;
class LayerMatrix;

class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const BodyTable& bodies) : bodies_(bodies) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const BodyTable& bodies_;
};

// Marks a shape as a collider's on `layer` under `matrix`, for the compound part test.
void TagShape(btCollisionShape& shape, const LayerMatrix& matrix, int layer);
// Installs the compound part test in Bullet (a process-wide hook that leaves untagged shapes
// alone).
void InstallPartFilter();

}  // namespace loftwing::engine

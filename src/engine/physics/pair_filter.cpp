/*
 * Decides at two depths whether a pair may touch: first for two whole bodies from their
 * broad-phase proxies, then, once InstallPartFilter has set the hooks, for two single parts of
 * compound bodies from the matrix and layer that TagShape left on their shapes.
 */
#include "engine/physics/pair_filter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/body_table.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_query.h"

namespace loftwing::engine {
namespace {

// Shapes without a tag, or tagged with different matrices, are let through; two parts on layers 3
// and 5 touch only if their shared matrix has that pair on.
bool PartsCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* matrix = static_cast<const LayerMatrix*>(a->getUserPointer());
  if (matrix == nullptr || matrix != b->getUserPointer())
    return true;
  return matrix->Collide(a->getUserIndex(), b->getUserIndex());
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  const PhysicsBody* a = bodies_.Of(static_cast<btCollisionObject*>(proxy0->m_clientObject));
  const PhysicsBody* b = bodies_.Of(static_cast<btCollisionObject*>(proxy1->m_clientObject));
  if (a == nullptr || b == nullptr) {
    // Bullet objects without an entry in the table keep Bullet's own rule, where each side's mask
    // has to accept the other's group.
    return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
           (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
  }
  if (!a->moving && !b->moving)
    return false;
  if (a->rigidbody && a->rigidbody == b->rigidbody)
    return false;
  // Kinematic bodies pass through static geometry and each other; only triggers notice them.
  if (!a->dynamic && !b->dynamic && !a->trigger && !b->trigger)
    return false;
  return (a->collidesWith & b->layerBits) != 0;
}

void TagShape(btCollisionShape& shape, const LayerMatrix& matrix, int layer) {
  shape.setUserPointer(const_cast<LayerMatrix*>(&matrix));
  shape.setUserIndex(layer);
}

void InstallPartFilter() {
  gCompoundChildShapePairCallback = &PartsCollide;
  gCompoundCompoundChildShapePairCallback = &PartsCollide;
}

}  // namespace loftwing::engine

#include "engine/physics/bullet_world.h"

#include <btBulletDynamicsCommon.h>

namespace loftwing::engine {
namespace {

// Bullet's solver grows its scratch arrays to the largest pile of contacts seen; starting them at
// a busy scene's size keeps the steps of a growing pile from allocating.
class PresizedSolver final : public btSequentialImpulseConstraintSolver {
 public:
  PresizedSolver() {
    constexpr int kBodies = 128;
    constexpr int kContacts = 512;
    m_tmpSolverBodyPool.reserve(kBodies);
    m_tmpSolverContactConstraintPool.reserve(kContacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(kContacts * 2);
    m_orderTmpConstraintPool.reserve(kContacts);
    m_orderFrictionConstraintPool.reserve(kContacts * 2);
  }
};

}  // namespace

BulletWorld::BulletWorld(btOverlapFilterCallback& filter)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<PresizedSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
  world_->getPairCache()->setOverlapFilterCallback(&filter);
  // Bullet would otherwise recompute every collider's bounds each step, the still course's too.
  // Only awake bodies move by themselves; what else moves (a collider or body placed by a script,
  // a trigger riding a body) has its bounds updated by the body sync as it is placed.
  world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

}  // namespace loftwing::engine

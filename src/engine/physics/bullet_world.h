#pragma once
// The Bullet objects behind the physics world, built once: collision configuration, dispatcher,
// broad phase, solver and the discrete dynamics world, with the engine's pair filter installed.

#include <memory>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace loftwing::engine {

class BulletWorld {
 public:
  explicit BulletWorld(btOverlapFilterCallback& filter);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world() const { return *world_; }
  btCollisionDispatcher& dispatcher() const { return *dispatcher_; }

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace loftwing::engine

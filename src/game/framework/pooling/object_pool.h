#pragma once
// Copies of a template made up front and handed out on request, so objects that come and go in
// bursts are not built and destroyed each time. A free copy is handed out in creation order; a new
// one is made only when every copy is in use, and the pool never shrinks. Parked copies are either
// deactivated or kept active but invisible and untouchable through their canvas group.
//
//   ObjectPool pool(runtime(), "Bubble", 4, container, ObjectPool::PoolBehaviour::CanvasGroup);
//   engine::GameObject* bubble = pool.GetObject(&row);
//   ObjectPool::ReturnObjectToPool(*bubble);

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/framework/pooling/pool_object.h"

namespace loftwing::engine {
class GameObject;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {

class ObjectPool {
 public:
  enum class PoolBehaviour { ActiveState = 0, CanvasGroup = 1 };

  // `objectTemplate` names a registered template; copies are parked under `parent`.
  ObjectPool(std::string objectTemplate, int initialSize, engine::Transform& parent,
             PoolBehaviour poolBehaviour);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // A new inactive object under `containerParent`, to park a pool's copies in.
  static engine::Transform& CreatePoolContainer(engine::Transform& containerParent,
                                                std::string name);

  // A free copy taken out of the pool, moved under `parent` when given; null (with the error of
  // the template registry) when the template cannot be built.
  engine::GameObject* GetObject(engine::Transform* parent = nullptr, bool* instantiated = nullptr);
  // Parks the copy in the pool that made it; objects no pool made are left alone with a warning.
  static void ReturnObjectToPool(engine::GameObject& object);
  void ReturnObjectToPool(PoolObject& poolObject);

  const std::string& objectTemplate() const { return objectTemplate_; }
  PoolBehaviour poolBehaviour() const { return poolBehaviour_; }
  const std::vector<engine::Ref<PoolObject>>& poolObjects() const { return poolObjects_; }

 private:
  PoolObject* CreateCopy();
  void Park(PoolObject& poolObject);

  std::string objectTemplate_;
  std::vector<engine::Ref<PoolObject>> poolObjects_;
  engine::Ref<engine::GameObject> parent_;
  PoolBehaviour poolBehaviour_;
};

}  // namespace loftwing::game

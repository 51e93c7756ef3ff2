#pragma once
// Hands out an item from its own pool every `spawnRate` seconds, starting on its first frame. The
// items (copies of a template whose root has a SpawnObject) stay under the spawner, hidden by their
// canvas groups while parked.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/framework/pooling/object_pool.h"

namespace loftwing::game {

class ObjectSpawner : public engine::Component {
 public:
  // Set with the scene: the registered template of the items, and the seconds between spawns.
  std::string spawnObjectTemplate;
  float spawnRate = 1.0f;

  ObjectPool* spawnObjectPool() const { return spawnObjectPool_.get(); }
  float timer() const { return timer_; }

  void Start() override;
  void Update() override;
  virtual void SpawnObject();

 private:
  std::unique_ptr<ObjectPool> spawnObjectPool_;
  float timer_ = 0.0f;
};

}  // namespace loftwing::game

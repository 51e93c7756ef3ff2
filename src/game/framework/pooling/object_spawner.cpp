/*
 * Counts down frame time and takes one copy from the pool when the timer runs out, leaving the
 * rest to the item's Spawned hook.
 */
#include "game/framework/pooling/object_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"
#include "game/framework/pooling/spawn_object.h"

namespace loftwing::game {

void ObjectSpawner::Start() {
  spawnObjectPool_ = std::make_unique<ObjectPool>(spawnObjectTemplate, 0, transform(),
                                                  ObjectPool::PoolBehaviour::CanvasGroup);
}

void ObjectSpawner::Update() {
  timer_ -= runtime().time().deltaTime();
  if (timer_ > 0.0f)
    return;
  SpawnObject();
  // Restarts from the full interval: at a rate of 1 with frames of 0.3 s, spawns come 1.2 s apart.
  timer_ = spawnRate;
}

void ObjectSpawner::SpawnObject() {
  if (!spawnObjectPool_)
    return;
  engine::GameObject* copy = spawnObjectPool_->GetObject();
  if (copy == nullptr)
    return;
  if (auto* item = copy->GetComponent<game::SpawnObject>()) {
    item->Spawned();
    return;
  }
  Logger::LogWarning("ObjectSpawner", "\"" + spawnObjectTemplate +
                                          "\" has no SpawnObject; it goes back to the pool.");
  // GetObject already took the copy out, so without this it would stay visible and in use.
  spawnObjectPool_->ReturnObjectToPool(*copy);
}

}  // namespace loftwing::game

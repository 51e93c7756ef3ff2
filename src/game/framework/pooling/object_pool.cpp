/*
 * Lends out copies of one template and takes them back. The constructor and GetObject both build
 * through CreateCopy, which tags the copy with a PoolObject pointing back to its pool. Park is the
 * one way into the pool, for new and returned copies alike, and GetObject undoes what Park did to
 * the copy's visibility. The pool holds its copies through Refs, so one destroyed elsewhere reads
 * as null and is passed over.
 */
#include "game/framework/pooling/object_pool.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "ObjectPool";

}  // namespace

ObjectPool::ObjectPool(std::string objectTemplate, int initialSize, engine::Transform& parent,
                       PoolBehaviour poolBehaviour)
    : objectTemplate_(std::move(objectTemplate)),
      parent_(&parent.gameObject()),
      poolBehaviour_(poolBehaviour) {
  for (int i = 0; i < initialSize; ++i) {
    // Stops at the first failure, so a template that cannot be built is tried once here and not
    // initialSize times.
    if (CreateCopy() == nullptr)
      break;
  }
}

// Copies can outlive the pool. Clearing their back pointer makes a later return end in the warning
// instead of following a pointer to a destroyed pool.
ObjectPool::~ObjectPool() {
  for (const engine::Ref<PoolObject>& copy : poolObjects_) {
    if (PoolObject* poolObject = copy.get())
      poolObject->pool = nullptr;
  }
}

engine::Transform& ObjectPool::CreatePoolContainer(engine::Transform& containerParent,
                                                   std::string name) {
  engine::Runtime& runtime = containerParent.gameObject().runtime();
  // Under a UI parent the container is a rectangle too, so parked UI copies keep their layout.
  engine::Transform& container =
      engine::RectTransform::Of(containerParent.gameObject()) != nullptr
          ? static_cast<engine::Transform&>(
                engine::RectTransform::Create(runtime, std::move(name), &containerParent))
          : runtime.CreateObject(std::move(name), &containerParent).transform();
  container.gameObject().SetActive(false);
  return container;
}

PoolObject* ObjectPool::CreateCopy() {
  engine::GameObject* parent = parent_.get();
  if (parent == nullptr) {
    Logger::LogError(kTag, "The pool of \"" + objectTemplate_ + "\" has lost its parent.");
    return nullptr;
  }
  engine::GameObject* copy =
      parent->runtime().templates().Instantiate(objectTemplate_, &parent->transform());
  if (copy == nullptr)
    return nullptr;
  auto& poolObject = copy->AddComponent<PoolObject>();
  poolObject.pool = this;
  // Has to come before Park, which hides the copy through this group. A group the template already
  // carries is reused.
  if (poolBehaviour_ == PoolBehaviour::CanvasGroup) {
    engine::CanvasGroup* group = copy->GetComponent<engine::CanvasGroup>();
    poolObject.canvasGroup = group != nullptr ? group : &copy->AddComponent<engine::CanvasGroup>();
  }
  poolObjects_.emplace_back(poolObject);
  Park(poolObject);
  return &poolObject;
}

// With the parent gone the copy stays where it is, but is still hidden and marked free. Parking a
// copy twice sets the same state again.
void ObjectPool::Park(PoolObject& poolObject) {
  engine::GameObject& object = poolObject.gameObject();
  if (engine::GameObject* parent = parent_.get())
    object.transform().SetParent(&parent->transform(), false);
  if (poolBehaviour_ == PoolBehaviour::ActiveState) {
    object.SetActive(false);
  } else if (engine::CanvasGroup* group = poolObject.canvasGroup.get()) {
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  poolObject.isInPool = true;
}

// Takes the first free copy in the list: with copy 0 in use and 1 and 2 free, it returns 1.
engine::GameObject* ObjectPool::GetObject(engine::Transform* parent, bool* instantiated) {
  PoolObject* free = nullptr;
  for (const engine::Ref<PoolObject>& copy : poolObjects_) {
    if (PoolObject* candidate = copy.get(); candidate != nullptr && candidate->isInPool) {
      free = candidate;
      break;
    }
  }
  // Set before a copy is built, so true means that no free one was found. Only the returned
  // pointer tells whether building worked.
  if (instantiated != nullptr)
    *instantiated = free == nullptr;
  // A new copy arrives parked, so it goes through the same steps below as a reused one.
  if (free == nullptr)
    free = CreateCopy();
  if (free == nullptr)
    return nullptr;
  engine::GameObject& object = free->gameObject();
  if (poolBehaviour_ == PoolBehaviour::ActiveState) {
    object.SetActive(true);
  } else if (engine::CanvasGroup* group = free->canvasGroup.get()) {
    group->alpha = 1.0f;
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  free->isInPool = false;
  // Without a parent given, the copy stays under the pool's own parent.
  if (parent != nullptr)
    object.transform().SetParent(parent, false);
  return &object;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject& object) {
  PoolObject* poolObject = object.GetComponent<PoolObject>();
  // The second test catches copies whose pool has been destroyed.
  if (poolObject == nullptr || poolObject->pool == nullptr) {
    Logger::LogWarning(kTag,
                       "ReturnToPool: The " + object.name() + " does not belong to any pool.");
    return;
  }
  poolObject->pool->ReturnObjectToPool(*poolObject);
}

// Does not check where the copy came from: pass only copies of this pool, since they are parked
// under its parent and in its manner.
void ObjectPool::ReturnObjectToPool(PoolObject& poolObject) {
  Park(poolObject);
}

}  // namespace loftwing::game

/*
 * Owns a scene's objects and handles moving, waking and tearing them down. An object's scene_ has
 * to name the scene whose objects_ holds it, because MoveSubtree finds the current owner through
 * it. Activation and teardown run component code that can change objects_, so both work from a
 * snapshot of the list.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Scene::~Scene() {
  DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  if (parent != nullptr)
    object.transform().SetParent(parent, false);
  return object;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&object](const auto& owned) { return owned.get() == &object; });
  LW_ASSERT(it != objects_.end(), "object is not in this scene");
  std::unique_ptr<GameObject> released = std::move(*it);
  objects_.erase(it);
  return released;
}

void Scene::MoveSubtree(GameObject& root, Scene& target) {
  std::vector<GameObject*> subtree{&root};
  // The list grows while it is walked, which gives breadth-first order: A with children B and C,
  // and D under B, comes out as A, B, C, D.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform().children()) {
      subtree.push_back(&child->gameObject());
    }
  }
  for (GameObject* object : subtree) {
    if (object->scene_ == &target)
      continue;
    target.Adopt(object->scene_->Release(*object));
    object->scene_ = &target;
  }
  // The runtime caches the live components in scene order, so a move makes that cache stale.
  target.runtime_->LiveSetChanged();
}

void Scene::Activate() {
  activated_ = true;
  // Creation steps may move objects out (to the persistent scene) or add new ones, which wake as
  // they are made; the objects present at activation are woken from a snapshot.
  std::vector<Ref<GameObject>> present;
  present.reserve(objects_.size());
  for (const auto& object : objects_)
    present.emplace_back(*object);
  for (const Ref<GameObject>& ref : present) {
    GameObject* object = ref.get();
    if (object != nullptr && object->activeInHierarchy())
      object->WakeComponents();
  }
}

void Scene::DestroyAll() {
  // Teardown code may create objects; these aren't marked torn down, so they survive the erase and
  // are taken by the next pass.
  while (!objects_.empty()) {
    std::vector<GameObject*> doomed;
    doomed.reserve(objects_.size());
    for (const auto& object : objects_)
      doomed.push_back(object.get());
    Runtime::DestroyObjects(doomed);
    std::erase_if(objects_, [](const auto& object) { return object->tornDown_; });
  }
}

}  // namespace loftwing::engine

/*
 * Keeps an object's activeInHierarchy_ flag in step with its ancestors and wakes or sleeps its
 * components when the flag flips. SetActive and OnParentChanged both end in
 * RefreshActiveInHierarchy, which works from parent to children. When the scene is activated but
 * waking is not allowed yet, the object goes to the runtime's wake queue instead.
 */
#include "engine/core/game_object.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace loftwing::engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() {
  // Components go first: their destructors may still look at the transform.
  components_.clear();
}

Runtime& GameObject::runtime() const {
  return scene_->runtime();
}

void GameObject::setLayer(int layer) {
  LW_ASSERT(layer >= 0 && layer < kLayerCount, "layers are 0 to 31");
  if (layer_ == layer)
    return;
  layer_ = layer;
  // The physics world mirrors layers into its collision filters.
  transform_->NotifyWatcher();
}

bool GameObject::CanWake() const {
  return scene_->activated() && !runtime().activationHeld() && !destroyRequested_;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set before Activate, whose hooks reach the transform and runtime through it; the
  // component's constructor ran earlier and cannot.
  component->gameObject_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    if (CanWake()) {
      attached.Activate();
    } else if (scene_->activated()) {
      runtime().QueueWake(*this);
    }
  }
  return attached;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active)
    return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
  Transform* parent = transform_->parent();
  // The scene changes before the refresh below, because CanWake asks the object's current scene.
  if (parent != nullptr && &parent->gameObject().scene() != scene_) {
    Scene::MoveSubtree(*this, parent->gameObject().scene());
  }
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  const bool nowActive =
      activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy());
  // An unchanged result ends the walk: when a parent wakes, a child with activeSelf_ false stays
  // inactive and its subtree is not visited.
  if (nowActive == activeInHierarchy_)
    return;
  // Stored before any hook runs, since Activate checks it before calling OnEnable.
  activeInHierarchy_ = nowActive;
  if (nowActive) {
    if (CanWake()) {
      WakeComponents();
    } else if (scene_->activated()) {
      runtime().QueueWake(*this);
    }
  } else {
    SleepComponents();
  }
  // Copy: a hook may reparent children while we walk them.
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children)
    child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::WakeComponents() {
  // Index loop: a creation step may add components to its own object.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    components_[i]->Activate();
  }
}

void GameObject::SleepComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    component.Deactivate();
    // Deactivate returns early for a disabled component, whose routines may still be running, so
    // they are stopped separately.
    runtime().routines().StopAll(component);
  }
}

}  // namespace loftwing::engine

/*
 * Owns one transform and a list of components, and finds components by type on the object, below
 * it or above it. The searches all rest on GetComponent or GetComponents, which match by
 * dynamic_cast and pass over components already marked for destruction. Children and parents are
 * reached through the transform, so the hierarchy itself lives there and not in this class.
 */
#pragma once
// A named node of a scene: tag, layer, active state, a transform, children and components.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace loftwing::engine {

class GameObject final : public Object {
 public:
  static constexpr int kLayerCount = 32;

  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  // UI objects carry a rect transform; it replaces the plain one before anything links to it.
  template <class T>
  T& ReplaceTransform();

  Scene& scene() const { return *scene_; }
  Runtime& runtime() const;
  bool destroyRequested() const { return destroyRequested_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // The raw list, in the order of attachment; unlike the typed lookups it still holds components
  // marked for destruction.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Called by Transform when the parent changes: follows the parent's scene and active state.
  void OnParentChanged();

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Runtime;
  friend class Component;

  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void WakeComponents();
  void SleepComponents();
  bool CanWake() const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  // The object's own switch, kept even while an ancestor is inactive.
  bool activeSelf_ = true;
  // The switch combined with the ancestors': a child with activeSelf_ true under an inactive
  // parent has false here.
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool tornDown_ = false;
  // Declared after the names and flags so that they are initialised before the transform is built
  // from *this.
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T& GameObject::ReplaceTransform() {
  // The children would be left linked to the transform that is about to be destroyed.
  LW_ASSERT(transform_->childCount() == 0, "replace the transform before adding children");
  Transform* parent = transform_->parent();
  // Unlinks the old transform while it still exists, so the parent keeps no pointer to it; the new
  // one is linked to the same parent below. Pointers to the old transform held elsewhere end with
  // the swap.
  transform_->SetParent(nullptr, false);
  auto replacement = std::make_unique<T>(*this);
  T& result = *replacement;
  transform_ = std::move(replacement);
  result.SetParent(parent, false);
  return result;
}

// Builds the component, then attaches it. On an active object that can wake, Awake and OnEnable
// have already run when this returns, so values set through the returned reference come too late
// for them; pass those to the constructor.
template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

// Returns the first match in order of attachment, or nullptr. T may be a base class, and disabled
// components count too.
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (component->destroyRequested_)
      continue;
    if (auto* typed = dynamic_cast<T*>(component.get()))
      return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> result;
  for (const auto& component : components_) {
    if (component->destroyRequested_)
      continue;
    if (auto* typed = dynamic_cast<T*>(component.get()))
      result.push_back(typed);
  }
  return result;
}

// Searches depth first, the object itself before its children: with children B and D, and C under
// B, the order is this object, B, C, D.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object cuts off its whole branch, not just its own components.
  if (!includeInactive && !activeInHierarchy_)
    return nullptr;
  if (T* own = GetComponent<T>())
    return own;
  for (Transform* child : transform_->children()) {
    if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
      return found;
  }
  return nullptr;
}

// Appends in the same depth-first order and does not clear `out`, so one vector can gather the
// results of several calls.
template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_)
    return;
  for (T* own : GetComponents<T>())
    out.push_back(own);
  for (Transform* child : transform_->children()) {
    child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
}

// Starts at this object and climbs to the root, so the nearest match wins. Inactive ancestors are
// searched as well.
template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_.get(); t != nullptr; t = t->parent()) {
    if (T* found = t->gameObject().GetComponent<T>())
      return found;
  }
  return nullptr;
}

}  // namespace loftwing::engine

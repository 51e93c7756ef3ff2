#pragma once
// Live components of one type, joined when they are enabled and left when they are disabled, kept
// in the order a scan of the loaded scenes meets them (scene, then object creation, then component
// order). Lookups that used to scan the scenes every frame read this instead and give the same
// answer; the order is rebuilt, in one pass over the scenes, only after a component joined or an
// object of one moved to another scene.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace loftwing::engine {

template <class T>
class SceneOrderedRegistry {
 public:
  void Join(T& component) {
    entries_.push_back({Ref<T>(component), &component.gameObject().scene()});
    ordered_ = false;
  }

  void Leave(T& component) {
    const Ref<T> leaving(component);
    std::erase_if(entries_, [&leaving](const Entry& entry) { return entry.component == leaving; });
  }

  // Every member, in scene order; those whose object is inactive or being destroyed are included,
  // Listed tells them apart. `visit` must not enable or disable members.
  template <class Visit>
  void ForEachInSceneOrder(const SceneManager& scenes, Visit&& visit) {
    Order(scenes);
    for (const Entry& entry : entries_) {
      if (T* component = entry.component.get(); component != nullptr && entry.inScene)
        visit(*component);
    }
  }

  // Whether a scene scan for T would list the component: its object active and not being
  // destroyed, and the component not being destroyed either.
  static bool Listed(const T& component) {
    const GameObject& object = component.gameObject();
    if (!object.activeInHierarchy() || object.destroyRequested())
      return false;
    if (object.template GetComponent<T>() == &component)
      return true;
    const std::vector<T*> all = object.template GetComponents<T>();
    return std::find(all.begin(), all.end(), &component) != all.end();
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<T> component;
    const Scene* scene;  // where its object was when the order was last made
    bool inScene = true;
  };

  void Order(const SceneManager& scenes) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.component.alive(); });
    const bool moved = std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
      return &entry.component.unchecked()->gameObject().scene() != entry.scene;
    });
    if (ordered_ && !moved)
      return;
    std::unordered_map<const Component*, std::size_t> rank;
    std::unordered_set<const GameObject*> objects;
    for (const Entry& entry : entries_)
      objects.insert(&entry.component.unchecked()->gameObject());
    std::size_t next = 0;
    for (const Scene* scene : scenes.loadedScenes()) {
      for (const auto& object : scene->objects()) {
        if (!objects.contains(object.get()))
          continue;
        for (const auto& component : object->components())
          rank.emplace(component.get(), next++);
      }
    }
    constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
    const auto rankOf = [&rank](const Entry& entry) {
      const auto found = rank.find(entry.component.unchecked());
      return found != rank.end() ? found->second : kNowhere;
    };
    std::stable_sort(entries_.begin(), entries_.end(),
                     [&rankOf](const Entry& a, const Entry& b) { return rankOf(a) < rankOf(b); });
    for (Entry& entry : entries_) {
      entry.scene = &entry.component.unchecked()->gameObject().scene();
      entry.inScene = rankOf(entry) != kNowhere;
    }
    ordered_ = true;
  }

  std::vector<Entry> entries_;
  bool ordered_ = true;
};

}  // namespace loftwing::engine

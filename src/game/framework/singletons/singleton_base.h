#pragma once
// The shared machinery of the game's singleton bases: one registered instance per derived type,
// found lazily by a scene search when asked for before its creation step, a duplicate warning, and
// survival across scene loads. `Family` keeps each base's instances apart.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

template <class T, class Family>
class SingletonBase : public engine::Component {
 public:
  // The registered instance, else the first active T in the loaded scenes (even one whose creation
  // step has not run yet); empty with a warning when there is none.
  static T* Instance() {
    if (T* registered = instance_.get())
      return registered;
    engine::Runtime* runtime = engine::Runtime::Current();
    T* found = runtime != nullptr ? runtime->scenes().FindFirstObjectOfType<T>() : nullptr;
    instance_ = found;
    if (found == nullptr) {
      Logger::LogWarning("SingletonComponent", "Returning null instance for component of type " +
                                                   engine::TypeShortName<T>() + ".");
    }
    return found;
  }

  // Whether a live instance is registered; never searches and never logs.
  static bool Exists() { return instance_.alive(); }

  bool SetInstance() {
    T* mine = gameObject().template GetComponent<T>();
    T* registered = instance_.get();
    if (registered != nullptr && registered != mine) {
      Logger::LogWarning("SingletonComponent",
                         "Instance already set for type " + engine::TypeFullName<T>());
      return false;
    }
    instance_ = mine;
    if (dontDestroyOnLoad)
      runtime().scenes().DontDestroyOnLoad(gameObject());
    return true;
  }

  void Awake() override { SetInstance(); }

  // Set on the scene object; when true the object outlives scene loads.
  bool dontDestroyOnLoad = true;

 private:
  static inline engine::Ref<T> instance_;
};

// The instance kept in `cache`, looked up on first need and again for as long as there is none:
// the way a component holds on to a manager it calls.
template <class T>
T* CachedInstance(engine::Ref<T>& cache) {
  if (!cache)
    cache = T::Instance();
  return cache.get();
}

}  // namespace loftwing::game

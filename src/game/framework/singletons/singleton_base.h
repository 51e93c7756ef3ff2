#pragma once
// The shared machinery of the game's singleton bases: one registered instance per derived type,
// found lazily by a scene search when asked for before its creation step, a duplicate warning, and
// survival across scene loads. `Family` keeps each base's instances apart.
//
// The registered instance lives in the runtime's instance table, not in a static of the class: a
// runtime's managers end with it, and two runtimes in one process (tests, a bot playing beside the
// game) each see their own. The static accessors reach the caller's runtime through
// Runtime::Current(), which is the runtime whose frame or component step is running.

#include <typeindex>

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
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr) {
      WarnNone();
      return nullptr;
    }
    if (T* registered = Registered(*runtime))
      return registered;
    T* found = runtime->scenes().FindFirstObjectOfType<T>();
    runtime->instances().Set(Key(), found);
    if (found == nullptr)
      WarnNone();
    return found;
  }

  // Whether a live instance is registered; never searches and never logs.
  static bool Exists() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime != nullptr && Registered(*runtime) != nullptr;
  }

  bool SetInstance() {
    T* mine = gameObject().template GetComponent<T>();
    T* registered = Registered(runtime());
    if (registered != nullptr && registered != mine) {
      Logger::LogWarning("SingletonComponent",
                         "Instance already set for type " + engine::TypeFullName<T>());
      return false;
    }
    runtime().instances().Set(Key(), mine);
    if (dontDestroyOnLoad)
      runtime().scenes().DontDestroyOnLoad(gameObject());
    return true;
  }

  void Awake() override { SetInstance(); }

  // Set on the scene object; when true the object outlives scene loads.
  bool dontDestroyOnLoad = true;

 private:
  static std::type_index Key() { return typeid(SingletonBase); }

  static T* Registered(const engine::Runtime& runtime) {
    return static_cast<T*>(runtime.instances().Find(Key()));
  }

  static void WarnNone() {
    Logger::LogWarning("SingletonComponent", "Returning null instance for component of type " +
                                                 engine::TypeShortName<T>() + ".");
  }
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

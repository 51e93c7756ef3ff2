#pragma once
// The engine runtime: owns the scenes, time, routines, systems and the app's data services, and
// runs one frame at a time in the engine's frame order (see Runtime::Frame). Several runtimes may
// live in one process (tests, a bot playing beside the game); each keeps its own one-of-a-kind
// components in its instances() table, and static lookups such as the managers' Instance reach
// them through Current().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame_system.h"
#include "engine/core/instance_table.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"

namespace loftwing::engine {

struct RuntimeOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path assetsFolder;
  std::uint64_t seed = 1;
  std::unique_ptr<Clock> clock;  // the system clock when empty
};

class Runtime {
 public:
  static constexpr int kMaxFixedStepsPerFrame = 8;

  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime the calling code runs in: the one whose frame, pause, shutdown or component step
  // is running, else the one made last of those still alive. A static lookup has no object to ask
  // for its runtime, and game code is only ever called from one of those steps, so this always
  // names the caller's own runtime; code that drives a second runtime from outside its steps (a
  // test between frames) enters it with a Scope. Main thread only, as the runtimes are.
  static Runtime* Current();

  // While alive, `runtime` is Current().
  class Scope {
   public:
    explicit Scope(Runtime& runtime);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Runtime* previous_;
  };

  // The components registered as the one instance of their kind in this runtime.
  InstanceTable& instances() { return instances_; }
  const InstanceTable& instances() const { return instances_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return *scenes_; }
  const SceneManager& scenes() const { return *scenes_; }
  Templates& templates() { return templates_; }
  RoutineScheduler& routines() { return routines_; }
  Random& random() { return random_; }
  const Clock& clock() const { return *clock_; }
  Preferences& preferences() { return *preferences_; }
  const Resources& resources() const { return resources_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // Takes the system into the frame at its declared order. Added from inside a system hook, it
  // joins once that hook has reached every system.
  template <class T, class... Args>
  T& AddSystem(Args&&... args);
  template <class T>
  T* GetSystem() const;

  // Runs one whole frame that took `unscaledDeltaTime` seconds of real time.
  void Frame(float unscaledDeltaTime);

  // The app went to the background (true) or came back (false); reaches every live component.
  void SetPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Quitting as the app does: the pause step, the quit step, then every object is disabled and
  // destroyed.
  void Shutdown();

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Deferred to the end of the frame; children go with their object.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // While a hold is alive, new components wait with their creation step until the hold ends, so
  // that a tree under construction is complete when its components first run.
  class ActivationHold {
   public:
    explicit ActivationHold(Runtime& runtime);
    ~ActivationHold();
    ActivationHold(const ActivationHold&) = delete;
    ActivationHold& operator=(const ActivationHold&) = delete;

   private:
    Runtime& runtime_;
  };
  bool activationHeld() const { return activationHolds_ > 0; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Scene;

  // Disables every component of the objects, runs their destroy steps and marks the objects torn
  // down; their owners free them afterwards.
  static void DestroyObjects(const std::vector<GameObject*>& objects);

  void InsertSystem(std::unique_ptr<FrameSystem> system);
  template <class Hook>
  void ForEachSystem(Hook&& hook);
  // The live components in scene order, and those of them a fixed step visits (not started yet,
  // or with a FixedUpdate). Rebuilt only after LiveSetChanged: a component is live only between
  // its enable and disable steps (which every enabling, activation and teardown goes through), so
  // those, the two destroy requests and a move between scenes are all that call it.
  void CollectLiveComponents();
  void LiveSetChanged() { ++liveGeneration_; }
  void RunFixedSteps();
  // The components that have run their creation step, on active objects not being destroyed.
  std::vector<Ref<Component>> AwakeComponents() const;
  void RunDeferredDestroys();
  void QueueWake(GameObject& object);
  void WakeQueued();

  std::filesystem::path dataFolder_;
  std::unique_ptr<Clock> clock_;
  Time time_;
  Random random_;
  // Held by pointer so that this header, which almost every file includes, stays clear of the JSON
  // library the store is written with.
  std::unique_ptr<Preferences> preferences_;
  Resources resources_;
  RoutineScheduler routines_;
  // Kept sorted by order; systems added while a hook walks the list wait in joiningSystems_.
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  std::vector<std::unique_ptr<FrameSystem>> joiningSystems_;
  int systemWalks_ = 0;
  std::unique_ptr<SceneManager> scenes_;
  Templates templates_;
  InstanceTable instances_;

  std::vector<Component*> live_;
  std::vector<Component*> fixedLive_;
  std::uint64_t liveGeneration_ = 0;
  std::uint64_t collectedGeneration_ = ~std::uint64_t{0};
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Ref<GameObject>> wakeQueue_;
  int activationHolds_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

template <class T, class... Args>
T& Runtime::AddSystem(Args&&... args) {
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  T& result = *system;
  InsertSystem(std::move(system));
  return result;
}

template <class T>
T* Runtime::GetSystem() const {
  for (const auto* list : {&systems_, &joiningSystems_}) {
    for (const auto& system : *list) {
      if (auto* typed = dynamic_cast<T*>(system.get()))
        return typed;
    }
  }
  return nullptr;
}

}  // namespace loftwing::engine

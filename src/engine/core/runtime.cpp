#include "engine/core/runtime.h"

#include <algorithm>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/data/preferences.h"

namespace loftwing::engine {
namespace {

// The runtime whose step is running, and every live runtime in the order they were made.
Runtime* gEntered = nullptr;

std::vector<Runtime*>& aliveRuntimes() {
  static std::vector<Runtime*> alive;
  return alive;
}

// Frame times in float add up a hair short of the fixed step; a 60 Hz frame pair must still make
// one 0.02 s step where it should.
constexpr double kStepEpsilon = 1e-7;

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : dataFolder_(std::move(options.dataFolder)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      random_(options.seed),
      preferences_(std::make_unique<Preferences>(dataFolder_)),
      resources_(std::move(options.assetsFolder)),
      routines_(time_),
      scenes_(std::make_unique<SceneManager>(*this)),
      templates_(*this) {
  aliveRuntimes().push_back(this);
}

Runtime::~Runtime() {
  const Scope scope(*this);
  // Components go before the systems and services they may still call while being destroyed.
  scenes_->UnloadAll();
  scenes_.reset();
  // Last first: a later system may lean on an earlier one (the canvases on the renderer's painter).
  while (!systems_.empty())
    systems_.pop_back();
  std::erase(aliveRuntimes(), this);
}

Runtime* Runtime::Current() {
  if (gEntered != nullptr)
    return gEntered;
  const std::vector<Runtime*>& alive = aliveRuntimes();
  return alive.empty() ? nullptr : alive.back();
}

Runtime::Scope::Scope(Runtime& runtime) : previous_(gEntered) {
  gEntered = &runtime;
}

Runtime::Scope::~Scope() {
  gEntered = previous_;
}

void Runtime::InsertSystem(std::unique_ptr<FrameSystem> system) {
  // A hook may add a system (a first canvas made from a tween callback, say); inserting it into the
  // list being walked could run a system twice or skip one.
  if (systemWalks_ > 0) {
    joiningSystems_.push_back(std::move(system));
    return;
  }
  const SystemOrder order = system->order();
  auto place = std::upper_bound(systems_.begin(), systems_.end(), order,
                                [](SystemOrder wanted, const std::unique_ptr<FrameSystem>& placed) {
                                  return wanted < placed->order();
                                });
  systems_.insert(place, std::move(system));
}

template <class Hook>
void Runtime::ForEachSystem(Hook&& hook) {
  ++systemWalks_;
  for (const auto& system : systems_)
    hook(*system);
  if (--systemWalks_ > 0 || joiningSystems_.empty())
    return;
  std::vector<std::unique_ptr<FrameSystem>> joining = std::move(joiningSystems_);
  joiningSystems_.clear();
  for (auto& system : joining)
    InsertSystem(std::move(system));
}

void Runtime::CollectLiveComponents() {
  if (collectedGeneration_ == liveGeneration_)
    return;
  collectedGeneration_ = liveGeneration_;
  live_.clear();
  fixedLive_.clear();
  scenes_->ForEachLoadedScene([this](const Scene& scene) {
    for (const auto& object : scene.objects()) {
      if (!object->activeInHierarchy() || object->destroyRequested())
        continue;
      for (const auto& component : object->components()) {
        if (component->isActiveAndEnabled() && !component->destroyRequested_) {
          live_.push_back(component.get());
          // A started component without a FixedUpdate has nothing to do in a fixed step.
          if (!component->started_ || !component->lacksFixedUpdate_)
            fixedLive_.push_back(component.get());
        }
      }
    }
  });
}

// Frame order, the one place it is written down (at each of the systems' steps they run in their
// declared SystemOrder: input, audio, haptics, physics, animators, tweens, 3D view, UI canvases):
//  1. pending scene loads; systems' BeginFrame (platform and pointer events)
//  2. fixed steps from the accumulator, at most kMaxFixedStepsPerFrame: FixedUpdate, systems'
//     FixedStep (physics integration, then contact and trigger callbacks), fixed-step routines
//  3. Start of components that have not started, then Update
//  4. routines due this frame, then systems' Animate (animators, tweens)
//  5. LateUpdate
//  6. systems' Render (3D, then UI canvases)
//  7. end-of-frame routines, then systems' EndFrame (one-frame input flags cleared)
//  8. deferred destroys
// Quitting (Shutdown) runs apart from any frame: the pause step, then OnApplicationQuit of every
// awake component while all of them still exist, then the scenes unload (OnDisable, OnDestroy).
void Runtime::Frame(float unscaledDeltaTime) {
  if (shutDown_)
    return;
  const Scope scope(*this);
  const float unscaled = std::clamp(unscaledDeltaTime, 0.0f, Time::kMaximumDeltaTime);
  time_.frameCount_ += 1;
  time_.unscaledDeltaTime_ = unscaled;
  time_.deltaTime_ = unscaled * time_.timeScale_;
  time_.time_ += time_.deltaTime_;
  time_.unscaledTime_ += unscaled;

  scenes_->ProcessPendingLoads();
  ForEachSystem([&](FrameSystem& system) { system.BeginFrame(); });

  RunFixedSteps();

  CollectLiveComponents();
  for (Component* component : live_)
    component->CallStartIfDue();
  for (Component* component : live_) {
    if (!component->lacksUpdate_ && component->started_ && component->isActiveAndEnabled() &&
        !component->destroyRequested_) {
      GuardedCall([component] { component->Update(); });
    }
  }

  routines_.RunFramePhase();
  ForEachSystem([&](FrameSystem& system) { system.Animate(time_.deltaTime_); });

  CollectLiveComponents();
  for (Component* component : live_) {
    if (!component->lacksLateUpdate_ && component->started_ && component->isActiveAndEnabled() &&
        !component->destroyRequested_) {
      GuardedCall([component] { component->LateUpdate(); });
    }
  }

  ForEachSystem([&](FrameSystem& system) { system.Render(); });

  routines_.RunEndOfFramePhase();
  ForEachSystem([&](FrameSystem& system) { system.EndFrame(); });

  RunDeferredDestroys();
}

void Runtime::RunFixedSteps() {
  time_.fixedAccumulator_ += time_.deltaTime_;
  int steps = 0;
  while (time_.fixedAccumulator_ + kStepEpsilon >= time_.fixedDeltaTime_) {
    if (steps == kMaxFixedStepsPerFrame) {
      // Too far behind: drop the backlog instead of spiralling into ever longer frames.
      time_.fixedAccumulator_ = 0.0;
      break;
    }
    ++steps;
    time_.fixedAccumulator_ -= time_.fixedDeltaTime_;
    time_.fixedTime_ += time_.fixedDeltaTime_;
    time_.inFixedStep_ = true;
    CollectLiveComponents();
    for (Component* component : fixedLive_) {
      if (!component->CallStartIfDue() || component->lacksFixedUpdate_)
        continue;
      if (component->isActiveAndEnabled() && !component->destroyRequested_) {
        GuardedCall([component] { component->FixedUpdate(); });
      }
    }
    ForEachSystem([&](FrameSystem& system) { system.FixedStep(time_.fixedDeltaTime_); });
    routines_.RunFixedPhase();
    time_.inFixedStep_ = false;
  }
  if (time_.fixedAccumulator_ < 0.0)
    time_.fixedAccumulator_ = 0.0;
}

std::vector<Ref<Component>> Runtime::AwakeComponents() const {
  std::vector<Ref<Component>> awake;
  for (Scene* scene : scenes_->loadedScenes()) {
    for (const auto& object : scene->objects()) {
      if (!object->activeInHierarchy() || object->destroyRequested())
        continue;
      for (const auto& component : object->components()) {
        if (component->awoken_ && !component->destroyRequested_)
          awake.emplace_back(*component);
      }
    }
  }
  return awake;
}

void Runtime::SetPaused(bool paused) {
  const Scope scope(*this);
  for (const Ref<Component>& receiver : AwakeComponents()) {
    if (Component* component = receiver.get()) {
      GuardedCall([component, paused] { component->OnApplicationPause(paused); });
    }
  }
  ForEachSystem([paused](FrameSystem& system) { system.ApplicationPaused(paused); });
  if (paused) {
    if (Status saved = preferences_->Save(); !saved)
      Log::Error(saved.error());
  }
}

void Runtime::Shutdown() {
  if (shutDown_)
    return;
  const Scope scope(*this);
  SetPaused(true);
  for (const Ref<Component>& receiver : AwakeComponents()) {
    if (Component* component = receiver.get())
      GuardedCall([component] { component->OnApplicationQuit(); });
  }
  shutDown_ = true;
  scenes_->UnloadAll();
  RunDeferredDestroys();
  if (Status saved = preferences_->Save(); !saved)
    Log::Error(saved.error());
}

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
  Scene& scene = parent != nullptr ? parent->gameObject().scene() : scenes_->sceneForNewObjects();
  return scene.CreateObject(std::move(name), parent);
}

void Runtime::Destroy(GameObject& object) {
  if (object.destroyRequested_)
    return;
  object.destroyRequested_ = true;
  LiveSetChanged();
  destroyObjects_.emplace_back(object);
}

void Runtime::Destroy(Component& component) {
  if (component.destroyRequested_)
    return;
  component.destroyRequested_ = true;
  LiveSetChanged();
  destroyComponents_.emplace_back(component);
}

void Runtime::DestroyObjects(const std::vector<GameObject*>& objects) {
  for (GameObject* object : objects) {
    object->destroyRequested_ = true;
    object->tornDown_ = true;
  }
  for (GameObject* object : objects) {
    for (std::size_t i = 0; i < object->components_.size(); ++i)
      object->components_[i]->TearDown();
  }
}

void Runtime::RunDeferredDestroys() {
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    const std::vector<Ref<Component>> components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (const Ref<Component>& ref : components) {
      Component* component = ref.get();
      if (component == nullptr || component->gameObject().tornDown_)
        continue;
      component->TearDown();
      std::erase_if(component->gameObject().components_,
                    [component](const auto& owned) { return owned.get() == component; });
    }

    const std::vector<Ref<GameObject>> roots = std::move(destroyObjects_);
    destroyObjects_.clear();
    std::vector<GameObject*> doomed;
    for (const Ref<GameObject>& ref : roots) {
      GameObject* root = ref.get();
      if (root == nullptr || root->tornDown_)
        continue;
      const std::size_t first = doomed.size();
      doomed.push_back(root);
      for (std::size_t i = first; i < doomed.size(); ++i) {
        for (Transform* child : doomed[i]->transform().children()) {
          if (!child->gameObject().tornDown_)
            doomed.push_back(&child->gameObject());
        }
      }
    }
    DestroyObjects(doomed);
    std::set<Scene*> touched;
    for (GameObject* object : doomed)
      touched.insert(object->scene_);
    for (Scene* scene : touched) {
      std::erase_if(scene->objects_, [](const auto& object) { return object->tornDown_; });
    }
  }
}

void Runtime::QueueWake(GameObject& object) {
  wakeQueue_.emplace_back(object);
}

void Runtime::WakeQueued() {
  const std::vector<Ref<GameObject>> queued = std::move(wakeQueue_);
  wakeQueue_.clear();
  for (const Ref<GameObject>& ref : queued) {
    GameObject* object = ref.get();
    if (object != nullptr && object->activeInHierarchy() && object->CanWake()) {
      object->WakeComponents();
    }
  }
}

Runtime::ActivationHold::ActivationHold(Runtime& runtime) : runtime_(runtime) {
  ++runtime_.activationHolds_;
}

Runtime::ActivationHold::~ActivationHold() {
  if (--runtime_.activationHolds_ == 0)
    runtime_.WakeQueued();
}

}  // namespace loftwing::engine

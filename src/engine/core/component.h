#pragma once
// Base of every behaviour attached to a GameObject. The runtime calls the hooks below in the
// engine's frame order; a component overrides the ones it needs. Exceptions thrown from a hook are
// logged and end only that call.

#include <cstdint>

#include "engine/core/fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace loftwing::engine {

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Runtime& runtime() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Routines run on the main thread and stop when this object is deactivated or destroyed. A new
  // routine runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions of the three per-frame and per-step hooks only note that this component
  // does not have them, so the runtime stops calling a hook the component's class leaves out.
  virtual void Update() { lacksUpdate_ = true; }
  virtual void FixedUpdate() { lacksFixedUpdate_ = true; }
  virtual void LateUpdate() { lacksLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The app is quitting: called once, after the pause step and before any object is destroyed,
  // so every component can still reach the others.
  virtual void OnApplicationQuit() {}

  // Contact hooks, called after the physics step that found the contact.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // A joint on this object broke under a force above its break force, in the last physics step.
  virtual void OnJointBreak(Joint& /*joint*/) {}

 private:
  friend class GameObject;
  friend class Runtime;

  // Runs the creation and enable steps that are due; called when the object becomes live.
  void Activate();
  void Deactivate();
  bool CallStartIfDue();
  // Disable, stop routines and run the destroy step, once.
  void TearDown();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  bool lacksUpdate_ = false;
  bool lacksFixedUpdate_ = false;
  bool lacksLateUpdate_ = false;
};

}  // namespace loftwing::engine

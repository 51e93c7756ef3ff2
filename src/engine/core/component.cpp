#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {
namespace {

// Lifecycle steps also run outside a frame (an object made or activated by code driving the
// runtime), and what they call may look its managers up statically: they run in their runtime.
template <class Hook>
void RunHook(const Component& component, Hook&& hook) {
  const Runtime::Scope scope(component.runtime());
  GuardedCall(std::forward<Hook>(hook));
}

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

Runtime& Component::runtime() const {
  return gameObject_->runtime();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && onEnableCalled_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  // Before Awake, or on an inactive object, only the flag changes; Activate reads it when the
  // object wakes.
  if (!awoken_ || !gameObject_->activeInHierarchy())
    return;
  if (enabled) {
    Activate();
  } else {
    Deactivate();
  }
}

void Component::Activate() {
  if (destroyRequested_)
    return;
  if (!awoken_) {
    awoken_ = true;
    RunHook(*this, [this] { Awake(); });
  }
  // The creation step may have deactivated the object or disabled this component.
  if (enabled_ && !onEnableCalled_ && gameObject_->activeInHierarchy()) {
    onEnableCalled_ = true;
    runtime().LiveSetChanged();
    RunHook(*this, [this] { OnEnable(); });
  }
}

void Component::Deactivate() {
  if (!onEnableCalled_)
    return;
  onEnableCalled_ = false;
  runtime().LiveSetChanged();
  RunHook(*this, [this] { OnDisable(); });
}

bool Component::CallStartIfDue() {
  if (started_)
    return true;
  if (!isActiveAndEnabled() || destroyRequested_)
    return false;
  started_ = true;
  RunHook(*this, [this] { Start(); });
  return true;
}

void Component::TearDown() {
  if (destroyed_)
    return;
  destroyed_ = true;
  destroyRequested_ = true;
  Deactivate();
  runtime().routines().StopAll(*this);
  if (awoken_)
    RunHook(*this, [this] { OnDestroy(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroyRequested_) {
    Log::Warning("Routine not started: object \"" + gameObject_->name() + "\" is inactive");
    return {};
  }
  return runtime().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  runtime().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  runtime().routines().StopAll(*this);
}

}  // namespace loftwing::engine

/*
 * Owns the top-level tweens of a runtime and steps them once per Animate call. Running tweens sit
 * in tweens_, while those in pending_ join after the step, so lookups and counts go through both
 * lists. Adopt moves a tween out to a sequence and leaves an empty slot, which is why the loops
 * here test for null. Killed tweens also stay in their slots until the sweep in Animate.
 */
#include "engine/tween/tween_manager.h"

#include "engine/core/runtime.h"

namespace loftwing::engine {

TweenManager::~TweenManager() = default;

// Creates the manager on first use, so callers need no setup.
TweenManager& TweenManager::Of(Runtime& runtime) {
  if (auto* manager = runtime.GetSystem<TweenManager>())
    return *manager;
  return runtime.AddSystem<TweenManager>(runtime);
}

ValueTween<float>& TweenManager::Float(float from, float to, float duration,
                                       std::function<void(float)> onValue) {
  // There is no property to read, so the getter just returns the given start value.
  auto& tween = To<float>([from] { return from; },
                          [onValue = std::move(onValue)](const float& value) {
                            if (onValue)
                              onValue(value);
                          },
                          to, duration);
  tween.From(from);
  return tween;
}

Sequence& TweenManager::NewSequence() {
  return Add(std::make_unique<Sequence>(*this));
}

Sequence& TweenManager::DelayedCall(float seconds, std::function<void()> callback, TimeMode mode) {
  Sequence& sequence = NewSequence();
  sequence.AppendInterval(seconds);
  // The callback is the sequence's completion, so Kill(true) calls it early and a plain Kill drops
  // it.
  sequence.OnComplete(std::move(callback)).SetTimeMode(mode);
  return sequence;
}

std::vector<Tween*> TweenManager::TweensOf(const Object& target) const {
  std::vector<Tween*> found;
  for (const auto* list : {&tweens_, &pending_}) {
    for (const auto& tween : *list) {
      // Tweens inside a sequence have left these lists and are not found; only their sequence can
      // be.
      if (tween && tween->active() && tween->hasTarget() && tween->target() == target.objectId()) {
        found.push_back(tween.get());
      }
    }
  }
  return found;
}

int TweenManager::Kill(const Object& target, bool complete) {
  // Collected first: a completion callback may start new tweens.
  const std::vector<Tween*> found = TweensOf(target);
  // These point at the tweens, not at their slots, so a list that grows during a callback does not
  // disturb them.
  for (Tween* tween : found)
    tween->Kill(complete);
  return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const Object& target) const {
  return !TweensOf(target).empty();
}

std::size_t TweenManager::activeCount() const {
  std::size_t count = 0;
  for (const auto* list : {&tweens_, &pending_}) {
    for (const auto& tween : *list) {
      if (tween && tween->active())
        ++count;
    }
  }
  return count;
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween& tween) {
  for (auto* list : {&tweens_, &pending_}) {
    for (auto& slot : *list) {
      // The emptied slot is swept after the next animation step.
      if (slot.get() == &tween)
        return std::move(slot);
    }
  }
  return nullptr;
}

void TweenManager::Animate(float deltaTime) {
  const float realDelta = runtime_.time().unscaledDeltaTime();
  updating_ = true;
  // Goes by index and reads the size each time, so the loop does not depend on iterators staying
  // valid while callbacks run.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween* tween = tweens_[i].get();
    if (tween == nullptr || !tween->active())
      continue;
    if (!tween->targetAlive()) {
      // Marked directly rather than through Kill, so no callback runs for a lost target.
      tween->killed_ = true;
      continue;
    }
    tween->Advance(tween->timeMode() == TimeMode::Real ? realDelta : deltaTime);
  }
  updating_ = false;
  // Sweeping waits until the loop is over: erasing earlier would shift the indices and could
  // destroy a tween during its own callback.
  std::erase_if(tweens_, [](const auto& tween) { return !tween || !tween->active(); });
  for (auto& tween : pending_) {
    if (tween)
      tweens_.push_back(std::move(tween));
  }
  pending_.clear();
}

}  // namespace loftwing::engine

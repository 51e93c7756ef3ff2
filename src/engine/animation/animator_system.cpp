/*
 * Keeps the list of enabled animators and steps them in joining order, while letting callbacks
 * join or leave mid-step.
 */
#include "engine/animation/animator_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {

AnimatorSystem& AnimatorSystem::Of(Runtime& runtime) {
  if (auto* system = runtime.GetSystem<AnimatorSystem>())
    return *system;
  return runtime.AddSystem<AnimatorSystem>();
}

void AnimatorSystem::Join(Animator& animator) {
  animators_.push_back(&animator);
}

void AnimatorSystem::Leave(Animator& animator) {
  auto found = std::find(animators_.begin(), animators_.end(), &animator);
  if (found == animators_.end())
    return;
  // Erasing now would shift the next animator into this slot and the loop would miss it.
  if (stepping_) {
    *found = nullptr;
  } else {
    animators_.erase(found);
  }
}

void AnimatorSystem::Animate(float deltaTime) {
  stepping_ = true;
  // Animators that join from a callback take their first step in the next frame.
  const std::size_t count = animators_.size();
  // Indexing survives a Join from a callback, which may reallocate the vector and would invalidate
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    if (Animator* animator = animators_[i])
      animator->Step(deltaTime);
  }
  stepping_ = false;
  std::erase(animators_, nullptr);
}

}  // namespace loftwing::engine

/*
 * Turns frame time into rendered states. Advance uses up the delay and adds the rest to elapsed_,
 * GoTo splits that position into a run and a time within it, and RenderRun eases the fraction and
 * passes it to the subclass's Render. Ending a tween sets killed_ and leaves its removal to the
 * owner.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/guarded_call.h"

namespace loftwing::engine {
namespace {

// A long frame over a very short looping run would otherwise replay thousands of runs.
constexpr int kMaxRunsPerStep = 64;

}  // namespace

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  curve_.reset();
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Leaves either -1 or at least 1, so the last run index in GoTo, loops_ - 1, is never negative
  // for a finite tween.
  loops_ = loops < 0 ? kLoopForever : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
  timeMode_ = mode;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  hasTarget_ = true;
  target_ = target.objectId();
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

float Tween::fullDuration() const {
  if (loops_ < 0)
    return std::numeric_limits<float>::infinity();
  return RunDuration() * static_cast<float>(loops_);
}

bool Tween::targetAlive() const {
  return !hasTarget_ || Object::IsAlive(target_);
}

void Tween::Kill(bool complete) {
  if (killed_ || parent_ != nullptr)
    return;
  if (!complete || !targetAlive()) {
    killed_ = true;
    return;
  }
  // An endless tween has no end to jump to, so it finishes its current run, after a first GoTo if
  // it still has to take its start values.
  if (loops_ < 0) {
    if (!started_)
      GoTo(0.0f);
    RenderRun(currentRun_, RunDuration());
  } else {
    GoTo(fullDuration());
  }
  killed_ = true;
  FireComplete();
}

void Tween::Pause() {
  if (parent_ == nullptr)
    paused_ = true;
}

void Tween::Play() {
  if (parent_ == nullptr)
    paused_ = false;
}

void Tween::Advance(float deltaTime) {
  if (killed_ || paused_)
    return;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += deltaTime;
    if (delayElapsed_ < delay_)
      return;
    // Time left over from the delay goes into the run: with a delay of 0.5, 0.4 waited and a step
    // of 0.3, 0.2 is played.
    deltaTime = delayElapsed_ - delay_;
  }
  elapsed_ += deltaTime;
  const bool ended = GoTo(elapsed_);
  FireUpdate();
  // The update callback may have killed the tween, so the flag is checked again.
  if (ended && !killed_) {
    killed_ = true;
    FireComplete();
  }
}

bool Tween::GoTo(float position) {
  if (!started_) {
    started_ = true;
    Start();
  }
  const float run = RunDuration();
  int runIndex = 0;
  float local = run;
  bool ended = false;
  // The end belongs to the last run: with three runs of 2 seconds, position 5 is run 2 at 1, and
  // position 6 is run 2 at 2, not run 3 at 0.
  if (loops_ >= 0 && position >= run * static_cast<float>(loops_)) {
    runIndex = loops_ - 1;
    ended = true;
  } else if (run > 0.0f) {
    runIndex = static_cast<int>(std::floor(position / run));
    local = position - static_cast<float>(runIndex) * run;
  }
  for (int replayed = 0; currentRun_ < runIndex; ++replayed) {
    if (replayed == kMaxRunsPerStep) {
      currentRun_ = runIndex;
      break;
    }
    // Shows the end of a run that was stepped over before restarting, up to the cap above.
    RenderRun(currentRun_, run);
    ++currentRun_;
    OnRunRestart();
  }
  currentRun_ = runIndex;
  RenderRun(runIndex, local);
  return ended;
}

void Tween::RenderRun(int run, float local) {
  const float duration = RunDuration();
  float t = duration > 0.0f ? local / duration : 1.0f;
  backwards_ = loopType_ == LoopType::Yoyo && run % 2 == 1;
  // Mirrored before easing, so a backwards run retraces the forward one.
  if (backwards_)
    t = 1.0f - t;
  Render(curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t));
}

void Tween::Rewind() {
  // started_ stays set, so the start values taken the first time are kept.
  currentRun_ = 0;
  completeFired_ = false;
  OnRunRestart();
}

void Tween::FireComplete() {
  if (completeFired_)
    return;
  completeFired_ = true;
  // A copy: the callback may give this tween a new one.
  if (auto callback = onComplete_)
    GuardedCall(callback);
}

void Tween::FireUpdate() {
  if (auto callback = onUpdate_)
    GuardedCall(callback);
}

}  // namespace loftwing::engine

#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace loftwing::engine {

Sequence::~Sequence() = default;

Sequence& Sequence::Append(Tween& tween) {
  Place(duration_, tween);
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float position, Tween& tween) {
  Place(position, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  LW_ASSERT(!started_, "a sequence cannot change once it has started");
  if (seconds > 0.0f)
    duration_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float position, std::function<void()> callback) {
  LW_ASSERT(!started_, "a sequence cannot change once it has started");
  const float start = std::max(0.0f, position);
  duration_ = std::max(duration_, start);
  entries_.push_back({start, nullptr, std::move(callback), false});
  return *this;
}

void Sequence::Place(float position, Tween& tween) {
  LW_ASSERT(!started_, "a sequence cannot change once it has started");
  LW_ASSERT(&tween != this && !tween.nested() && !tween.started_ && tween.active(),
            "only a new tween can be put in a sequence");
  std::unique_ptr<Tween> owned = manager_.Adopt(tween);
  if (!owned)
    return;
  if (tween.loops_ < 0) {
    Log::Warning("[Tween] A tween that loops forever runs once inside a sequence");
    tween.loops_ = 1;
  }
  tween.parent_ = this;
  // A sequence of one object's tweens belongs to that object unless told otherwise.
  if (!hasTarget_ && tween.hasTarget_) {
    hasTarget_ = true;
    target_ = tween.target_;
  }
  const float start = std::max(0.0f, position);
  duration_ = std::max(duration_, start + tween.delay_ + tween.fullDuration());
  lastStart_ = start;
  entries_.push_back({start, std::move(owned), {}, false});
}

void Sequence::Render(float easedFraction) {
  const float position = std::clamp(easedFraction, 0.0f, 1.0f) * duration_;
  // Later entries win over earlier ones on a shared property, so forward runs go in order and
  // backward runs in reverse.
  const bool forward = !playingBackwards();
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && !killed_; ++i) {
    RenderEntry(entries_[forward ? i : count - 1 - i], position, forward);
  }
}

void Sequence::RenderEntry(Entry& entry, float position, bool forward) {
  // Finished this run: left alone, so it does not fight other tweens of the same property.
  if (forward && entry.done)
    return;
  if (!entry.tween) {
    if (forward && position >= entry.start) {
      entry.done = true;
      if (auto callback = entry.callback)
        GuardedCall(callback);
    }
    return;
  }
  Tween& tween = *entry.tween;
  // A tween whose target is gone drops out of the timeline silently.
  if (!tween.targetAlive())
    return;
  const float local = position - entry.start - tween.delay_;
  if (local < 0.0f) {
    if (tween.started_ && !forward)
      tween.GoTo(0.0f);
    return;
  }
  const bool ended = tween.GoTo(std::min(local, tween.fullDuration()));
  tween.FireUpdate();
  if (ended && forward) {
    entry.done = true;
    tween.FireComplete();
  }
}

void Sequence::OnRunRestart() {
  // Back to every tween's start state; the first tween's start wins, so go last to first.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    it->done = false;
    if (!it->tween || !it->tween->started_ || !it->tween->targetAlive())
      continue;
    it->tween->GoTo(0.0f);
    it->tween->Rewind();
  }
}

}  // namespace loftwing::engine

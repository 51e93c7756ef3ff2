/*
 * Resumes suspended routines once their waits are due and frees their coroutine frames. Start runs
 * a routine up to its first wait; after that, each phase walks the entries and resumes those whose
 * wait matches. phaseDepth_ is above zero while a phase or a routine runs, and finished entries
 * leave the list only at zero, so a routine can stop others without shifting the entries being
 * walked.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace loftwing::engine {
namespace {

// Accumulated frame times land a hair short of round sums; a wait of 1 s after 60 frames of 1/60 s
// should be due.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

using routine_detail::Entry;

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_)
    Finish(*entry);
}

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle)
    return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner.objectId();
  entry->time = &time_;
  entry->top = handle;
  entry->current = handle;
  // Set before the first resume, since waits and awaited children take the entry from the promise.
  // Its address holds as entries_ grows, because each entry is its own heap object.
  handle.promise().entry = entry.get();
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  const RoutineHandle result{started.id};
  Resume(started);
  return result;
}

// An empty top is what marks the entry as finished.
void RoutineScheduler::Finish(Entry& entry) {
  if (entry.top)
    entry.top.destroy();
  entry.top = {};
  entry.current = {};
  entry.condition = nullptr;
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.wait = WaitKind::None;
  entry.running = true;
  ++phaseDepth_;
  // current is the innermost awaited routine, so a wait inside a child resumes there and not in
  // its parent.
  entry.current.resume();
  --phaseDepth_;
  entry.running = false;
  if (entry.top.done() || entry.failed || entry.stopRequested)
    Finish(entry);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : entries_) {
    if (entry->id != handle.id || entry->finished())
      continue;
    // A routine that stops itself is still executing here, so its frame can't be destroyed yet;
    // Resume does that once control returns.
    if (entry->running) {
      entry->stopRequested = true;
    } else {
      Finish(*entry);
    }
  }
  Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& entry : entries_) {
    if (entry->owner != owner.objectId() || entry->finished())
      continue;
    if (entry->running) {
      entry->stopRequested = true;
    } else {
      Finish(*entry);
    }
  }
  Compact();
}

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->finished(); }));
}

template <class Due>
void RoutineScheduler::RunPhase(Due isDue) {
  // Routines started during the phase have already run their first part; they wait for the next.
  const std::size_t count = entries_.size();
  ++phaseDepth_;
  // Walks by index because a resumed routine may start another, and that push_back can move the
  // vector's storage.
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished() || entry.running)
      continue;
    if (!Object::IsAlive(entry.owner)) {
      Finish(entry);
      continue;
    }
    if (isDue(entry))
      Resume(entry);
  }
  --phaseDepth_;
  Compact();
}

void RoutineScheduler::RunFramePhase() {
  const std::uint64_t frame = time_.frameCount();
  const double now = time_.time();
  const double realNow = time_.realtimeSinceStartup();
  // A wait lasts at least until the next frame: even zero seconds asked for in frame 10 resumes in
  // frame 11 at the earliest.
  RunPhase([&](Entry& entry) {
    if (entry.waitFrame >= frame)
      return false;
    switch (entry.wait) {
      case WaitKind::NextFrame:
        return true;
      case WaitKind::Seconds:
        return now + kTimeEpsilon >= entry.resumeAt;
      case WaitKind::SecondsRealtime:
        return realNow + kTimeEpsilon >= entry.resumeAt;
      case WaitKind::Condition:
        return entry.condition && entry.condition();
      default:
        return false;
    }
  });
}

void RoutineScheduler::RunFixedPhase() {
  RunPhase([](const Entry& entry) { return entry.wait == WaitKind::FixedStep; });
}

void RoutineScheduler::RunEndOfFramePhase() {
  RunPhase([](const Entry& entry) { return entry.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Compact() {
  if (phaseDepth_ > 0)
    return;
  std::erase_if(entries_, [](const auto& entry) { return entry->finished(); });
}

}  // namespace loftwing::engine

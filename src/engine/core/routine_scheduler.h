#pragma once
// Keeps the running routines and resumes them at their waits, in the phases the runtime calls.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace loftwing::engine {

class Component;
class Time;

namespace routine_detail {
struct Entry {
  std::uint64_t id = 0;
  ObjectId owner;
  const Time* time = nullptr;
  Routine::Handle top;
  Routine::Handle current;
  WaitKind wait = WaitKind::None;
  double resumeAt = 0.0;
  std::uint64_t waitFrame = 0;
  std::function<bool()> condition;
  bool running = false;
  bool stopRequested = false;
  bool failed = false;

  bool finished() const { return !top; }
};
}  // namespace routine_detail

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(const Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  std::size_t runningCount() const;

  // After the frame steps: next-frame, time and condition waits.
  void RunFramePhase();
  // After each physics step.
  void RunFixedPhase();
  void RunEndOfFramePhase();

 private:
  template <class Due>
  void RunPhase(Due isDue);
  void Resume(routine_detail::Entry& entry);
  static void Finish(routine_detail::Entry& entry);
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<routine_detail::Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int phaseDepth_ = 0;
};

}  // namespace loftwing::engine

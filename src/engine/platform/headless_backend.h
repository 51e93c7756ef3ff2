#pragma once
// No window and no devices: frames advance by a fixed frame time as fast as the machine runs, and
// app events come from a script, so that tests and --headless runs behave the same every time.

#include <deque>

#include "engine/platform/backend.h"

namespace loftwing::engine {

class HeadlessBackend final : public PlatformBackend {
 public:
  static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

  explicit HeadlessBackend(float frameTime = kDefaultFrameTime) : frameTime_(frameTime) {}

  void QueuePause(bool paused) { events_.push_back(paused ? Event::Pause : Event::Resume); }
  void QueueQuit() { events_.push_back(Event::Quit); }

  void PollEvents(Runtime& runtime) override;
  float NextFrameTime() override { return frameTime_; }

 private:
  enum class Event { Pause, Resume, Quit };
  float frameTime_;
  std::deque<Event> events_;
};

}  // namespace loftwing::engine

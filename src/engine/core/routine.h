#pragma once
// Routines: C++20 coroutines that wait between steps on the main thread, owned by the component
// that started them. A routine co_awaits one of the waits below, or another Routine to run it to
// its end.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/coroutine.h"

namespace loftwing::engine {

namespace routine_detail {
struct Entry;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    routine_detail::Entry* entry = nullptr;
    coro::coroutine_handle<promise_type> parent;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> done) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the caller, which resumes once it has finished.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  coro::coroutine_handle<> await_suspend(Handle caller) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// A started routine, for StopRoutine. Stale handles are ignored.
struct RoutineHandle {
  std::uint64_t id = 0;
  bool valid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedStep, Condition };

namespace routine_detail {
struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0.0f;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Scaled time: stops while the time scale is zero.
inline routine_detail::WaitAwaiter WaitForSeconds(float seconds) {
  return {WaitKind::Seconds, seconds, {}};
}
// Unscaled real time since start.
inline routine_detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
  return {WaitKind::SecondsRealtime, seconds, {}};
}
inline routine_detail::WaitAwaiter NextFrame() {
  return {WaitKind::NextFrame, 0.0f, {}};
}
inline routine_detail::WaitAwaiter WaitForEndOfFrame() {
  return {WaitKind::EndOfFrame, 0.0f, {}};
}
inline routine_detail::WaitAwaiter WaitForFixedUpdate() {
  return {WaitKind::FixedStep, 0.0f, {}};
}
// Checked once per frame after the frame steps; resumes in the first frame the condition holds.
inline routine_detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0.0f, std::move(condition)};
}
inline routine_detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

}  // namespace loftwing::engine

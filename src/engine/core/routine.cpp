/*
 * Passes control between nested routine frames and records what they wait for. Awaiting a child
 * makes it the entry's current frame, and its normal end hands control back to the parent. A wait
 * stores its kind and due time in the shared entry, then suspends back into the scheduler's
 * Resume.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace loftwing::engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_)
      handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_)
    handle_.destroy();
}

coro::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
  promise_type& child = handle_.promise();
  child.parent = caller;
  child.entry = caller.promise().entry;
  if (child.entry != nullptr)
    child.entry->current = handle_;
  return handle_;
}

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> done) noexcept {
  promise_type& promise = done.promise();
  // After a failure the parent must not run on, so control falls back to Resume, which destroys
  // the top frame and the awaited children it holds.
  if (promise.parent && promise.entry != nullptr && !promise.entry->failed) {
    promise.entry->current = promise.parent;
    return promise.parent;
  }
  return coro::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // A failing routine stops as a whole; the frame goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Exception(e.what());
  } catch (...) {
    Log::Exception("unknown exception in a routine");
  }
  if (entry != nullptr)
    entry->failed = true;
}

void routine_detail::WaitAwaiter::await_suspend(Routine::Handle waiting) {
  Entry* entry = waiting.promise().entry;
  LW_ASSERT(entry != nullptr, "a wait was awaited outside a started routine");
  entry->wait = kind;
  entry->waitFrame = entry->time->frameCount();
  // A wait without a condition stores an empty function, which drops one left from an earlier
  // wait.
  entry->condition = std::move(condition);
  if (kind == WaitKind::Seconds)
    entry->resumeAt = entry->time->time() + seconds;
  if (kind == WaitKind::SecondsRealtime) {
    entry->resumeAt = entry->time->realtimeSinceStartup() + seconds;
  }
}

}  // namespace loftwing::engine

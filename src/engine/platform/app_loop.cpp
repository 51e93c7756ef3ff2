/*
 * Runs a frame as events, runtime, present, and latches the end so that shutdown happens once.
 */
#include "engine/platform/app_loop.h"

#include "engine/core/runtime.h"
#include "engine/platform/backend.h"

namespace loftwing::engine {

AppLoop::AppLoop(std::unique_ptr<PlatformBackend> backend, std::unique_ptr<Runtime> runtime,
                 std::optional<long> frameBudget)
    : backend_(std::move(backend)), runtime_(std::move(runtime)), frameBudget_(frameBudget) {}

AppLoop::~AppLoop() = default;

bool AppLoop::Frame() {
  if (over_)
    return false;
  // A budget of 0 ends the app on the first call without a frame.
  const bool budgetSpent = frameBudget_ && frames_ >= *frameBudget_;
  if (!runtime_->quitRequested() && !budgetSpent) {
    backend_->PollEvents(*runtime_);
    // The events just polled may have asked to quit.
    if (!runtime_->quitRequested()) {
      runtime_->Frame(backend_->NextFrameTime());
      backend_->Present();
      ++frames_;
      return true;
    }
  }
  over_ = true;
  runtime_->Shutdown();
  return false;
}

}  // namespace loftwing::engine

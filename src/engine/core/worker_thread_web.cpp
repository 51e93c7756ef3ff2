/*
 * Calls the work directly, so it finishes before the caller goes on.
 */
#include "engine/core/worker_thread.h"

namespace loftwing::engine {

void RunOnWorkerThread(const std::function<void()>& work) {
  work();
}

}  // namespace loftwing::engine

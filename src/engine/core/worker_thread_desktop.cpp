/*
 * Runs the work on a new thread and blocks the caller until it ends.
 */
#include <thread>

#include "engine/core/worker_thread.h"

namespace loftwing::engine {

void RunOnWorkerThread(const std::function<void()>& work) {
  std::thread worker(work);
  worker.join();
}

}  // namespace loftwing::engine

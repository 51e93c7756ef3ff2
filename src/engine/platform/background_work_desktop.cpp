/*
 * Runs the work on a new thread and waits for it.
 */
#include <thread>

#include "engine/platform/background_work.h"

namespace loftwing::engine {

void RunOnWorkerThread(const std::function<void()>& work) {
  std::thread worker(work);
  worker.join();
}

}  // namespace loftwing::engine

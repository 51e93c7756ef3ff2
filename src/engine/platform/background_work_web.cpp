/*
 * Runs the work on the calling thread before it returns.
 */
#include "engine/platform/background_work.h"

namespace loftwing::engine {

void RunOnWorkerThread(const std::function<void()>& work) {
  work();
}

}  // namespace loftwing::engine

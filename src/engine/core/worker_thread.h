#pragma once
// Work handed off the frame the way a platform's own libraries do it: on a thread of its own,
// waited for, where the platform has threads. The browser build has none, so there it runs at once
// on the main thread; what it posts to the main-thread queue arrives the same way on both.

#include <functional>

namespace loftwing::engine {

void RunOnWorkerThread(const std::function<void()>& work);

}  // namespace loftwing::engine

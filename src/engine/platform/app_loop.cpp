#include "engine/platform/app_loop.h"

#include "engine/core/runtime.h"
#include "engine/platform/backend.h"

namespace loftwing::engine {

void RunAppLoop(Runtime& runtime, PlatformBackend& backend, std::optional<long> frameBudget) {
  long frames = 0;
  while (!runtime.quitRequested()) {
    if (frameBudget && frames >= *frameBudget)
      break;
    backend.PollEvents(runtime);
    if (runtime.quitRequested())
      break;
    runtime.Frame(backend.NextFrameTime());
    backend.Present();
    ++frames;
  }
  runtime.Shutdown();
}

}  // namespace loftwing::engine

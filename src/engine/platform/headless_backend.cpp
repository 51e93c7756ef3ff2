/*
 * Replays queued app events on the runtime in the order they were added.
 */
#include "engine/platform/headless_backend.h"

#include "engine/core/runtime.h"

namespace loftwing::engine {

void HeadlessBackend::PollEvents(Runtime& runtime) {
  // One poll drains the queue, so a pause and resume queued together leave it running.
  while (!events_.empty()) {
    const Event event = events_.front();
    events_.pop_front();
    switch (event) {
      case Event::Pause:
        runtime.SetPaused(true);
        break;
      case Event::Resume:
        runtime.SetPaused(false);
        break;
      case Event::Quit:
        runtime.RequestQuit();
        break;
    }
  }
}

}  // namespace loftwing::engine

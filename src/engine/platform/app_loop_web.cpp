#include <emscripten.h>

#include "engine/platform/app_loop.h"

namespace loftwing::engine {
namespace {

// The page's hooks (web/loader.js), each optional.
EM_JS(void, TellPageLoopStarted, (), {
  if (Module.loftwingLoopStarted)
    Module.loftwingLoopStarted();
});
EM_JS(void, TellPageLoopEnded, (), {
  if (Module.loftwingLoopEnded)
    Module.loftwingLoopEnded();
});
EM_JS(void, TellPageFrameDone, (double milliseconds), {
  if (Module.loftwingFrameDone)
    Module.loftwingFrameDone(milliseconds);
});

// The loop the page runs; main has returned by the time its first frame comes.
std::unique_ptr<AppLoop>& RunningLoop() {
  static std::unique_ptr<AppLoop> loop;
  return loop;
}

// The page learns each frame's cost, WebGL calls included, for its benchmark.
void PageFrame(void* /*unused*/) {
  const double start = emscripten_get_now();
  const bool running = RunningLoop()->Frame();
  TellPageFrameDone(emscripten_get_now() - start);
  if (!running) {
    emscripten_cancel_main_loop();
    RunningLoop().reset();
    TellPageLoopEnded();
  }
}

}  // namespace

void RunAppLoop(std::unique_ptr<AppLoop> loop) {
  RunningLoop() = std::move(loop);
  // Frames come with the browser's animation frames; main returns at once and keeps nothing the
  // loop needs on its stack.
  emscripten_set_main_loop_arg(&PageFrame, nullptr, 0, false);
  TellPageLoopStarted();
}

}  // namespace loftwing::engine

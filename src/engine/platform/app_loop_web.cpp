#include <emscripten.h>

#include "engine/platform/app_loop.h"

namespace loftwing::engine {
namespace {

// The loop the page runs; main has returned by the time its first frame comes.
std::unique_ptr<AppLoop>& RunningLoop() {
  static std::unique_ptr<AppLoop> loop;
  return loop;
}

void PageFrame(void* /*unused*/) {
  if (!RunningLoop()->Frame()) {
    emscripten_cancel_main_loop();
    RunningLoop().reset();
  }
}

}  // namespace

void RunAppLoop(std::unique_ptr<AppLoop> loop) {
  RunningLoop() = std::move(loop);
  // Frames come with the browser's animation frames; main returns at once and keeps nothing the
  // loop needs on its stack.
  emscripten_set_main_loop_arg(&PageFrame, nullptr, 0, false);
  EM_ASM({
    if (Module.loftwingLoopStarted)
      Module.loftwingLoopStarted();
  });
}

}  // namespace loftwing::engine

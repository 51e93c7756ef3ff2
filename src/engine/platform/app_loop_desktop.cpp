/*
 * Blocks while frames run, then destroys the loop on return.
 */
#include "engine/platform/app_loop.h"

namespace loftwing::engine {

void RunAppLoop(std::unique_ptr<AppLoop> loop) {
  while (loop->Frame()) {
  }
}

}  // namespace loftwing::engine

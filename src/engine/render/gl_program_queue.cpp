/*
 * Builds deferred programs in the order they were added, at most one per BuildNext; `next_` moves
 * only forward, past programs already tried, and a failed build uses up its turn.
 */
#include "engine/render/gl_program_queue.h"

#include <algorithm>

#include "engine/render/gl_program.h"

namespace loftwing::engine {

void GlProgramQueue::BuildNext() {
  while (next_ < waiting_.size() && waiting_[next_]->tried())
    ++next_;
  if (next_ < waiting_.size())
    waiting_[next_++]->Ready();
}

int GlProgramQueue::pending() const {
  return static_cast<int>(std::count_if(waiting_.begin() + static_cast<std::ptrdiff_t>(next_),
                                        waiting_.end(),
                                        [](const GlProgram* p) { return !p->tried(); }));
}

}  // namespace loftwing::engine

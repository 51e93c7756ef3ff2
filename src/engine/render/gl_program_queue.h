#pragma once
// Shader programs the first frame does not draw, built one a frame after it (while the splash
// shows) so that the first frame waits only for its own. A program drawn before its turn is built
// at that draw by its own Ready, and its turn is then skipped.

#include <cstddef>
#include <vector>

namespace loftwing::engine {

class GlProgram;

class GlProgramQueue {
 public:
  // In the order they are to be built; each must outlive the queue.
  void Defer(GlProgram& program) { waiting_.push_back(&program); }
  // Builds the first program still waiting, if any.
  void BuildNext();
  // Programs never built yet.
  int pending() const;

 private:
  std::vector<GlProgram*> waiting_;
  std::size_t next_ = 0;
};

}  // namespace loftwing::engine

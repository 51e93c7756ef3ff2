/*
 * Swaps the pointers in a GlApi table for wrappers that time each call and add it to one total,
 * keeping the originals in file-level pointers that the wrappers call through.
 */
#include "engine/render/gl_driver_clock.h"

#include <type_traits>

namespace loftwing::engine {
namespace {

std::chrono::steady_clock::duration gInside{};

#define LOFTWING_GL_REAL(type, name) type gReal##name = nullptr;
LOFTWING_GL_FUNCTIONS(LOFTWING_GL_REAL)
#undef LOFTWING_GL_REAL

template <class F>
struct Timed;

template <class R, class... A>
struct Timed<R (*)(A...)> {
  // Taking the pointer's address as a template argument gives each entry point its own wrapper,
  // even where signatures match.
  template <R (**Real)(A...)>
  static R Call(A... args) {
    const auto start = std::chrono::steady_clock::now();
    if constexpr (std::is_void_v<R>) {
      (*Real)(args...);
      gInside += std::chrono::steady_clock::now() - start;
    } else {
      R result = (*Real)(args...);
      gInside += std::chrono::steady_clock::now() - start;
      return result;
    }
  }
};

}  // namespace

void GlDriverClock::Instrument(GlApi& gl) {
// A second pass would save a wrapper as its own target, and it would then call itself without end.
#define LOFTWING_GL_WRAP(type, name) \
  gReal##name = gl.name;             \
  gl.name = &Timed<type>::Call<&gReal##name>;
  LOFTWING_GL_FUNCTIONS(LOFTWING_GL_WRAP)
#undef LOFTWING_GL_WRAP
}

std::chrono::nanoseconds GlDriverClock::elapsed() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(gInside);
}

void GlDriverClock::Reset() {
  gInside = {};
}

}  // namespace loftwing::engine

#pragma once
// Measuring aid for benchmarks: wraps every entry point of a GL function table so the time spent
// inside the driver is summed. With a software rasteriser the driver blocks on its worker threads
// inside ordinary calls, so "our code" is the frame's time less this. Not for shipped builds: the
// wrappers share one clock for the process.

#include <chrono>

#include "engine/render/gl_api.h"

namespace loftwing::engine {

class GlDriverClock {
 public:
  // Routes `gl` through the timing wrappers; call once, after loading it.
  static void Instrument(GlApi& gl);
  static std::chrono::nanoseconds elapsed();
  static void Reset();
};

}  // namespace loftwing::engine

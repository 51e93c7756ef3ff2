// Frame cost of our own code: runs the sandbox scene for 600 frames on the desktop renderer and
// prints the median CPU time of Runtime::Frame (update, physics, animation and render submission)
// less the time spent inside OpenGL calls and the buffer swap, which belong to the GPU driver.
// Without a display, SDL's offscreen driver renders; if no window can be had at all it measures
// headless and says so.
//
//   build/release/bench_frame          ->  cpu_ms_per_frame_median 0.85

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "app/presentation.h"
#include "app/sandbox_scene.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/gl_driver_clock.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_system.h"

namespace {

constexpr int kFrames = 600;

// Median milliseconds per frame of our code and of the whole frame with the driver's part, or
// nothing when the presentation could not start.
struct Medians {
  double ours;
  double whole;
};

std::optional<Medians> Measure(const std::filesystem::path& data, bool headless) {
  using namespace loftwing;
  std::unique_ptr<engine::PlatformBackend> backend;
  engine::RuntimeOptions options;
  options.dataFolder = data;
  options.assetsFolder = LOFTWING_ASSETS_DIR;
  engine::Runtime runtime(std::move(options));
  app::CommandLine command;
  command.headless = headless;
  command.frames = kFrames;
  auto presentation = app::SetUpPresentation(runtime, command);
  if (!presentation) {
    std::printf("no window (%s): measuring headless\n", presentation.error().c_str());
    return std::nullopt;
  }
  backend = std::move(presentation).value();
  auto* gl =
      dynamic_cast<engine::GlRenderer*>(&runtime.GetSystem<engine::RenderSystem>()->renderer());
  if (gl != nullptr)
    gl->InstrumentDriverTime();
  app::RegisterSandboxScene(runtime);
  runtime.scenes().LoadScene(app::kSandboxSceneName);

  std::vector<double> milliseconds;
  std::vector<double> whole;
  milliseconds.reserve(kFrames);
  whole.reserve(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    backend->PollEvents(runtime);
    const float frameTime = backend->NextFrameTime();
    engine::GlDriverClock::Reset();
    const auto start = std::chrono::steady_clock::now();
    runtime.Frame(frameTime);
    const auto end = std::chrono::steady_clock::now();
    const auto driver =
        gl != nullptr ? engine::GlDriverClock::elapsed() : std::chrono::nanoseconds(0);
    backend->Present();
    const auto presented = std::chrono::steady_clock::now();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start - driver).count());
    whole.push_back(std::chrono::duration<double, std::milli>(presented - start).count());
  }
  runtime.Shutdown();
  const auto median = [](std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + kFrames / 2, values.end());
    return values[kFrames / 2];
  };
  return Medians{median(milliseconds), median(whole)};
}

}  // namespace

int main() {
  loftwing::engine::Log::SetPlatformOutput(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("loftwing-bench-frame-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(data);
  std::optional<Medians> median = Measure(data, false);
  if (!median)
    median = Measure(data, true);
  if (median) {
    // For scale: the whole frame, driver and swap included, on this machine's GPU (or rasteriser).
    std::printf("frame_ms_median_with_driver %.3f\n", median->whole);
    std::printf("cpu_ms_per_frame_median %.3f\n", median->ours);
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return median ? 0 : 1;
}

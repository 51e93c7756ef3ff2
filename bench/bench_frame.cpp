// Frame cost of our own code: runs the sandbox scene for 600 frames on the desktop renderer and
// prints the CPU time of Runtime::Frame (update, physics, animation and render submission) less
// the time spent inside OpenGL calls and the buffer swap, which belong to the GPU driver. The
// series is not one hump (frames with and without physics steps, say), so it prints percentiles
// beside the median, the first frame on its own (fonts, glyphs and meshes made on first use), and
// the glyph atlas's texture uploads (inside the driver's time, so not in the CPU figures).
// Without a display, SDL's offscreen driver renders; if no window can be had at all it measures
// headless and says so. The same scene run headless (null renderer, recorded painting: what the
// tests drive) is measured too.
//
//   build/release/bench_frame  ->  cpu_ms_per_frame_median 0.06
//                                  cpu_ms_per_frame_p90 0.09  (and p99, first_frame_ms, ...)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "app/presentation.h"
#include "app/sandbox_scene.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/gl_driver_clock.h"
#include "engine/render/gl_painter.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_system.h"

namespace {

struct Figures {
  std::vector<double> ours;   // ms per frame, driver time taken out, in frame order
  std::vector<double> whole;  // ms per frame with the driver and the swap
  int atlasUploads = 0;
  double atlasUploadMs = 0.0;
};

// The figures of one run, or nothing when the presentation could not start.
std::optional<Figures> Measure(const std::filesystem::path& data, bool headless, int frames) {
  using namespace loftwing;
  std::unique_ptr<engine::PlatformBackend> backend;
  engine::RuntimeOptions options;
  options.dataFolder = data;
  options.assetsFolder = LOFTWING_ASSETS_DIR;
  engine::Runtime runtime(std::move(options));
  app::CommandLine command;
  command.headless = headless;
  command.frames = frames;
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

  Figures figures;
  figures.ours.reserve(static_cast<std::size_t>(frames));
  figures.whole.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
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
    figures.ours.push_back(std::chrono::duration<double, std::milli>(end - start - driver).count());
    figures.whole.push_back(std::chrono::duration<double, std::milli>(presented - start).count());
  }
  if (gl != nullptr) {
    if (const auto* painter = dynamic_cast<const engine::GlPainter*>(&gl->painter())) {
      figures.atlasUploads = painter->atlasUploads().count;
      figures.atlasUploadMs =
          std::chrono::duration<double, std::milli>(painter->atlasUploads().time).count();
    }
  }
  runtime.Shutdown();
  return figures;
}

// The value at or below which `fraction` of the series lies (nearest rank; 0.5 is the median).
double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size()));
  return values[std::min(rank, values.size() - 1)];
}

}  // namespace

// bench_frame [frames, default 600]
int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  loftwing::engine::Log::SetPlatformOutput(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("loftwing-bench-frame-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(data);
  std::optional<Figures> figures = Measure(data, false, frames);
  const std::optional<Figures> headless = Measure(data, true, frames);
  if (!figures)
    figures = headless;
  if (figures) {
    // For scale: the whole frame, driver and swap included, on this machine's GPU (or rasteriser).
    std::printf("frame_ms_median_with_driver %.3f\n", Percentile(figures->whole, 0.5));
    std::printf("cpu_ms_per_frame_median %.3f\n", Percentile(figures->ours, 0.5));
    std::printf("cpu_ms_per_frame_p90 %.3f\n", Percentile(figures->ours, 0.9));
    std::printf("cpu_ms_per_frame_p99 %.3f\n", Percentile(figures->ours, 0.99));
    std::printf("first_frame_ms %.3f\n", figures->ours.front());
    std::printf("glyph_atlas_upload_ms %.3f\n", figures->atlasUploadMs);
    std::printf("glyph_atlas_uploads %d\n", figures->atlasUploads);
  }
  if (headless) {
    std::printf("headless_ms_per_frame_median %.4f\n", Percentile(headless->ours, 0.5));
    std::printf("headless_ms_per_frame_p90 %.4f\n", Percentile(headless->ours, 0.9));
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return figures ? 0 : 1;
}

// The start as a player waits for it, on the desktop renderer, once per process as a start is:
// the window with its GL context (SDL and the driver), then our own part, from there to the end of
// the splash's first buffer swap (the renderer and its shaders, the boot and splash scenes, the
// first frame and its swap). Our part is printed as wall time and as the main thread's CPU time,
// which the machine's other work and the rasteriser's worker threads do not stretch. Then the
// frames after it while the splash shows: the slowest (the shaders left to build are spread over
// them) and the frame from which every shader program is ready.
//
//   build/release/bench_first_frame [frames after the first, default 60]
//     ->  first_frame_ms 120.4  first_frame_cpu_ms 95.1 (goal: under 250)  ...

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "app/scene_assembly.h"
#include "engine/audio/audio.h"
#include "engine/audio/sdl_mixer_device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace {

using WallClock = std::chrono::steady_clock;

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace loftwing;
  using namespace loftwing::engine;
  const int laterFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  Log::SetPlatformOutput(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("loftwing-bench-first-frame-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(data);

  const auto start = WallClock::now();
  auto created = SdlBackend::Create(SdlWindowOptions{});
  if (!created) {
    // As the GL tests do where no window can be made: nothing to measure here.
    std::printf("no window (%s): skipped\n", created.error().c_str());
    return 0;
  }
  // Declared before the runtime: the window and its GL context outlive the renderer.
  std::unique_ptr<SdlBackend> backend = std::move(created).value();
  const double windowMs = MsSince(start);
  const auto ours = WallClock::now();
  const double oursCpu = ThreadCpuMs();

  int status = 1;
  {
    RuntimeOptions options;
    options.dataFolder = data;
    options.assetsFolder = LOFTWING_ASSETS_DIR;
    options.seed = 7;
    Runtime runtime(std::move(options));
    SdlBackend* sdl = backend.get();
    auto renderer = GlRenderer::Create(
        &SdlBackend::GetProcAddress, sdl->gles(), [sdl] { return sdl->drawableSize(); },
        runtime.resources());
    if (!renderer) {
      std::printf("no renderer: %s\n", renderer.error().c_str());
    } else {
      GlRenderer& gl = *renderer.value();
      auto& render = runtime.AddSystem<RenderSystem>(runtime, std::move(renderer).value());
      UiSystem::Of(runtime).SetPainter(&render.painter());
      runtime.AddSystem<Audio>(runtime, OpenAudioDevice());
      sdl->AttachInput(runtime.AddSystem<Input>());
      const app::ServicesOptions services = app::ServicesOptionsFrom("accept", "fill", {});
      app::ApplyServicesPresets(runtime.preferences(), services);
      app::RegisterScenes(runtime, app::kDefaultFirstScene, services);
      runtime.scenes().LoadScene(app::kBootSceneName);

      const auto frame = [&] {
        backend->PollEvents(runtime);
        runtime.Frame(backend->NextFrameTime());
        backend->Present();
      };
      frame();
      const double firstMs = MsSince(ours);
      const double firstCpuMs = ThreadCpuMs() - oursCpu;
      double slowestLater = 0.0;
      int readyFrame = gl.programsPending() == 0 ? 1 : 0;
      for (int i = 2; i <= laterFrames + 1; ++i) {
        const auto frameStart = WallClock::now();
        frame();
        slowestLater = std::max(slowestLater, MsSince(frameStart));
        if (readyFrame == 0 && gl.programsPending() == 0)
          readyFrame = i;
      }
      std::printf("window_and_context_ms %.1f  (SDL and the GL driver, before any of ours)\n",
                  windowMs);
      std::printf("first_frame_ms %.1f\n", firstMs);
      std::printf("first_frame_cpu_ms %.1f  (goal: under 250)\n", firstCpuMs);
      std::printf("slowest_later_frame_ms %.1f  (of the next %d)\n", slowestLater, laterFrames);
      std::printf("programs_ready_frame %d  (0: not within the frames run)\n", readyFrame);
      status = readyFrame > 0 ? 0 : 1;
    }
    runtime.Shutdown();
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return status;
}

#include "app/presentation.h"

#include <cstdlib>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/platform_haptics.h"
#include "engine/audio/sdl_mixer_device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/headless_backend.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace loftwing::app {
namespace {

using Backend = engine::Result<std::unique_ptr<engine::PlatformBackend>>;

// LOFTWING_GL=es asks for an OpenGL ES 3.0 context, to try the phone's renderer on a desktop.
bool WantsGles() {
  const char* value = std::getenv("LOFTWING_GL");
  return value != nullptr && std::string_view(value) == "es";
}

// The UI canvas draws through the renderer's painter, after the 3D view.
void attachUi(engine::Runtime& runtime) {
  // The render system is dereferenced unchecked, so it must be in the runtime before this is
  // called.
  engine::UiSystem::Of(runtime).SetPainter(&runtime.GetSystem<engine::RenderSystem>()->painter());
}

}  // namespace

Backend SetUpPresentation(engine::Runtime& runtime, const CommandLine& options) {
  using namespace engine;
  Input& input = runtime.AddSystem<Input>();
  if (options.headless) {
    runtime.AddSystem<RenderSystem>(runtime, std::make_unique<NullRenderer>(runtime.resources()));
    attachUi(runtime);
    runtime.AddSystem<Audio>(runtime, std::make_unique<NullAudioDevice>());
    if (options.screenshot)
      Log::Warning("--screenshot needs a window; headless runs draw nothing");
    return Backend::Ok(std::make_unique<HeadlessBackend>());
  }

  SdlWindowOptions window;
  window.gles = WantsGles();
  // A run of a set number of frames is a script: each frame stands for one frame at 60 fps.
  if (options.frames || options.fixedDt)
    window.fixedFrameTime = HeadlessBackend::kDefaultFrameTime;
  auto created = SdlBackend::Create(window);
  if (!created)
    return Backend::Fail(created.error());
  std::unique_ptr<SdlBackend> backend = std::move(created).value();
  SdlBackend* sdl = backend.get();
  auto renderer = GlRenderer::Create(
      &SdlBackend::GetProcAddress, sdl->gles(), [sdl] { return sdl->drawableSize(); },
      runtime.resources(), SdlBackend::MakeSceneLayer());
  if (!renderer)
    return Backend::Fail("The renderer could not start: " + renderer.error());
  GlRenderer& drawing = *renderer.value();
  // Scripted runs give the same pixels on a busy machine as on an idle one.
  RenderQuality pinned = RenderQuality::High;
  if (options.quality && ParseRenderQuality(*options.quality, pinned)) {
    drawing.PinRenderQuality(pinned);
  } else if (window.fixedFrameTime) {
    drawing.PinRenderQuality(RenderQuality::High);
  }
  runtime.AddSystem<RenderSystem>(runtime, std::move(renderer).value());
  attachUi(runtime);
  runtime.AddSystem<Audio>(runtime, OpenAudioDevice());
  runtime.AddSystem<Haptics>(OpenPlatformHapticsDevice());
  sdl->AttachInput(input);
  if (options.screenshot)
    sdl->RequestScreenshot(*options.screenshot, drawing, options.frames);
  return Backend::Ok(std::move(backend));
}

}  // namespace loftwing::app

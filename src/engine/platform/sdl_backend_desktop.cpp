#include <SDL.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/scene_layer.h"

namespace loftwing::engine {

bool SdlBackend::OffersDesktopGl() {
  return true;
}

bool SdlBackend::WantsMultisampling() {
  return true;
}

// A desktop window is one surface: the view is stretched over it by the renderer's own pass.
bool SdlBackend::ShowsLayerBelow() {
  return false;
}

std::unique_ptr<SceneLayer> SdlBackend::MakeSceneLayer() {
  return nullptr;
}

void SdlBackend::StartPlatform() {
  // SDL returns 0 only when it accepts the interval, so a refused vsync leaves this false and
  // PaceFrame takes over.
  vsyncActive_ = options_.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options_.vsync)
    SDL_GL_SetSwapInterval(0);
}

void SdlBackend::StopPlatform() {}

void SdlBackend::PaceFrame() {
  // Without vsync (some virtual displays), pace to the target rate unless frames are scripted.
  if (vsyncActive_ || options_.fixedFrameTime || runtime_ == nullptr)
    return;
  const int target = std::max(runtime_->time().targetFrameRate(), 1);
  const double frame = 1.0 / target;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  // The cast drops part milliseconds: at 60 fps with 10 ms spent, 6.67 ms left becomes a delay of
  // 6.
  if (spent < frame)
    SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
}

}  // namespace loftwing::engine

#pragma once
// The desktop backend on SDL2: a resizable, high-DPI window (portrait phone shape by default) with
// an OpenGL 3.3 core context (or ES 3.0), vsync, mouse and touch as pointer events, keys, the app's
// pause and resume on minimise or focus loss, quit, a screenshot of the last frame, and game
// controllers (sticks, triggers and buttons) plugged in before or while the game runs.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/result.h"
#include "engine/platform/backend.h"

namespace loftwing::engine {

class Input;
class Renderer;
class SceneLayer;

struct SdlWindowOptions {
  std::string title = "Loftwing";
  int width = 540;
  int height = 960;
  bool vsync = true;
  bool gles = false;  // an OpenGL ES 3.0 context, as the phone build has
  // Frames stand for this long whatever the wall clock says (scripted runs); else measured.
  std::optional<float> fixedFrameTime;
};

class SdlBackend final : public PlatformBackend {
 public:
  static Result<std::unique_ptr<SdlBackend>> Create(const SdlWindowOptions& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Where pointer and key events go; also given the screen size now and on every resize.
  void AttachInput(Input& input);
  // Writes a PNG of the frame presented as frame number `frame` (1 for the first), or of the last
  // frame before the window is closed when no frame is given.
  void RequestScreenshot(std::filesystem::path file, Renderer& renderer, std::optional<long> frame);

  // The platform's word that the app went to the background (a hidden page, a phone's home
  // screen) or came back, given as it happens: the app's pause is raised at once, so the save is
  // written before the platform stops running frames.
  void SetInBackground(bool background);

  void PollEvents(Runtime& runtime) override;
  float NextFrameTime() override;
  void Present() override;

  glm::ivec2 drawableSize() const;
  bool gles() const { return gles_; }
  static void* GetProcAddress(const char* name);
  // The 3D view's own surface under the window, where the platform stacks one (see SceneLayer);
  // null where the view draws in the window.
  static std::unique_ptr<SceneLayer> MakeSceneLayer();

  // SDL's window, context, fingers and controllers, and the handlers that take SDL's types: kept in
  // the backend's source, so that no header of ours includes SDL.
  struct Native;
  // Private to Create; public for make_unique.
  SdlBackend(std::unique_ptr<Native> native, const SdlWindowOptions& options, bool gles);

 private:
  // The platform's own part (sdl_backend_desktop.cpp, sdl_backend_web.cpp): the kind of GL it
  // offers, the frame pace, and in the browser the page's events.
  static bool OffersDesktopGl();
  static bool WantsMultisampling();
  // The window's pixels are see-through where nothing is drawn, for the layer under it.
  static bool ShowsLayerBelow();
  void StartPlatform();
  void StopPlatform();
  void PaceFrame();

  void SetPaused(Runtime& runtime, bool paused);
  glm::vec2 MouseToScreen(int x, int y) const;
  void WriteScreenshot();

  std::unique_ptr<Native> native_;
  SdlWindowOptions options_;
  bool gles_;
  Input* input_ = nullptr;
  Runtime* runtime_ = nullptr;
  std::uint64_t lastCounter_ = 0;
  long presented_ = 0;
  bool paused_ = false;
  bool minimised_ = false;
  bool vsyncActive_ = false;
  struct Screenshot {
    std::filesystem::path file;
    Renderer* renderer = nullptr;
    std::optional<long> frame;
  };
  std::optional<Screenshot> screenshot_;
  bool quitAfterPresent_ = false;
};

}  // namespace loftwing::engine

#include <emscripten.h>

#include "engine/platform/page_scene_layer.h"
#include "engine/platform/sdl_backend.h"

namespace loftwing::engine {
namespace {

EM_JS(void, TellPageFirstFrame, (), {
  if (Module.loftwingFirstFrame)
    Module.loftwingFirstFrame();
});

// The page has one canvas and so one backend, which the page's own script reaches through here.
SdlBackend*& PageBackend() {
  static SdlBackend* backend = nullptr;
  return backend;
}

}  // namespace

// The browser stops animation frames on a hidden page: the page's script reports visibilitychange
// and pagehide as they happen, and the app's pause (with its save) runs inside that event.
extern "C" EMSCRIPTEN_KEEPALIVE void loftwing_page_hidden(int hidden) {
  if (SdlBackend* backend = PageBackend())
    backend->SetInBackground(hidden != 0);
}

// WebGL 2 is OpenGL ES 3.0.
bool SdlBackend::OffersDesktopGl() {
  return false;
}

// A multisampled WebGL canvas is resolved at the page's full device-pixel size every frame, even
// while the 3D view draws at a fraction of it, and software WebGL spends most of a phone-sized
// frame there. The UI smooths its own edges; at a phone's pixel density the 3D edges hardly show.
bool SdlBackend::WantsMultisampling() {
  return false;
}

// The page stacks the 3D view's canvas under the game's, and its compositor scales the view up on
// its way to the screen: a full-size pass of ours doing it costs a software WebGL more than the
// whole view drawn at half size.
bool SdlBackend::ShowsLayerBelow() {
  return true;
}

std::unique_ptr<SceneLayer> SdlBackend::MakeSceneLayer() {
  return PageSceneLayer::Create();
}

void SdlBackend::StartPlatform() {
  // The page's animation frames pace the app: a frame runs when the browser is ready for one.
  vsyncActive_ = true;
  PageBackend() = this;
}

void SdlBackend::StopPlatform() {
  if (PageBackend() == this)
    PageBackend() = nullptr;
}

// The page shows its loading bar until the game's first frame.
void SdlBackend::PaceFrame() {
  if (presented_ == 1) {
    TellPageFirstFrame();
  }
}

}  // namespace loftwing::engine

/*
 * Gives the 3D scene a WebGL 2 context on its own page canvas, apart from the context current when
 * it is created. Create gives null when the browser refuses one. Scene drawing belongs between
 * Enter, which remembers the current context and switches to the scene's, and Leave, which
 * switches back.
 */
#include "engine/platform/page_scene_layer.h"

#include <emscripten/html5.h>

#include "engine/core/log.h"

namespace loftwing::engine {
namespace {

constexpr const char* kCanvas = "#scene";

}  // namespace

std::unique_ptr<PageSceneLayer> PageSceneLayer::Create() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ui = emscripten_webgl_get_current_context();
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(kCanvas, &attributes);
  // Creating a context can leave it current; the game's canvas stays the one in use.
  emscripten_webgl_make_context_current(ui);
  // Emscripten reports a failed creation as zero or a negative code.
  if (context <= 0) {
    Log::Warning("The 3D view draws on the game's canvas: no WebGL 2 context on " +
                 std::string(kCanvas) + " (" + std::to_string(context) + ")");
    return nullptr;
  }
  return std::make_unique<PageSceneLayer>(context);
}

PageSceneLayer::~PageSceneLayer() {
  emscripten_webgl_destroy_context(context_);
}

void PageSceneLayer::Enter(glm::ivec2 size) {
  ui_ = emscripten_webgl_get_current_context();
  // Setting a canvas's size clears and reallocates its drawing buffer even when the size is the
  // same, so it is done only on a change.
  if (size != size_) {
    emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
    size_ = size;
  }
  emscripten_webgl_make_context_current(context_);
}

void PageSceneLayer::Leave() {
  emscripten_webgl_make_context_current(ui_);
}

}  // namespace loftwing::engine

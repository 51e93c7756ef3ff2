#pragma once
// The browser's layer for the 3D view: a WebGL 2 context on the page's scene canvas, under the
// game's own canvas, sized to the render scale and stretched to the column by the page's CSS.

#include <memory>

#include "engine/render/scene_layer.h"

namespace loftwing::engine {

class PageSceneLayer final : public SceneLayer {
 public:
  // Null when the page has no scene canvas or the browser refuses it a context: the 3D view then
  // draws on the game's canvas.
  static std::unique_ptr<PageSceneLayer> Create();
  ~PageSceneLayer() override;
  PageSceneLayer(const PageSceneLayer&) = delete;
  PageSceneLayer& operator=(const PageSceneLayer&) = delete;

  void Enter(glm::ivec2 size) override;
  void Leave() override;

  // Private to Create; public for make_unique.
  explicit PageSceneLayer(int context) : context_(context) {}

 private:
  int context_;
  int ui_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace loftwing::engine

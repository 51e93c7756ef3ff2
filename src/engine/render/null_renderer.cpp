/*
 * Stores only the list sizes of each frame it is given, and keeps the painter's canvas matching
 * the drawable.
 */
#include "engine/render/null_renderer.h"

namespace loftwing::engine {

void NullRenderer::SetDrawableSize(glm::ivec2 size) {
  size_ = size;
  painter_.SetCanvasSize(size);
}

void NullRenderer::DrawFrame(const RenderFrame& frame) {
  opaque_ = frame.opaque.size();
  transparent_ = frame.transparent.size();
  effects_ = frame.effects.size();
}

}  // namespace loftwing::engine

#pragma once
// A renderer backend: draws a gathered frame and owns the 2D painter drawn over it. The OpenGL
// renderer draws to the window; the null renderer (headless runs) draws nothing.

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/painter_2d.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_scale.h"

namespace loftwing::engine {

class Renderer {
 public:
  virtual ~Renderer() = default;

  // The drawable's size in pixels (the window's, or the headless screen's).
  virtual glm::ivec2 drawableSize() const = 0;
  // Draws the 3D frame: shadows, sky, meshes, effects.
  virtual void DrawFrame(const RenderFrame& frame) = 0;
  virtual Painter2D& painter() = 0;
  // Draws what was painted in 2D this frame over the 3D view and readies the next frame.
  virtual void FinishFrame() = 0;
  // The player's choice of how sharp the 3D view is; a backend without a GPU keeps full size.
  virtual void SetRenderQuality(RenderQuality /*quality*/) {}
  // The share of the drawable's size the 3D view draws at this frame.
  virtual float renderScale() const { return 1.0f; }
  // The pixels of the frame just finished, RGBA8, rows top to bottom; false when there are none.
  virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) = 0;
};

}  // namespace loftwing::engine

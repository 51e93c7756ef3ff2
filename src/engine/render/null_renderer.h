#pragma once
// The headless renderer: keeps the gathered frame for inspection and records 2D painting, but
// touches no GPU. Its drawable is the input system's screen (or the default headless size).

#include "engine/render/recording_painter.h"
#include "engine/render/renderer.h"

namespace loftwing::engine {

class Resources;

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(const Resources& resources) : painter_(resources) {
    painter_.SetCanvasSize(size_);
  }

  void SetDrawableSize(glm::ivec2 size);
  glm::ivec2 drawableSize() const override { return size_; }
  void DrawFrame(const RenderFrame& frame) override;
  Painter2D& painter() override { return painter_; }
  RecordingPainter& recordingPainter() { return painter_; }
  void FinishFrame() override { painter_.FinishFrame(); }
  bool ReadPixels(std::vector<std::uint8_t>&, glm::ivec2&) override { return false; }
  void SetRenderQuality(RenderQuality quality) override { quality_ = quality; }

  // What the last DrawFrame was given.
  std::size_t lastOpaqueCount() const { return opaque_; }
  std::size_t lastTransparentCount() const { return transparent_; }
  std::size_t lastEffectVertexCount() const { return effects_; }
  RenderQuality renderQuality() const { return quality_; }

 private:
  RecordingPainter painter_;
  glm::ivec2 size_{1080, 1920};
  std::size_t opaque_ = 0;
  std::size_t transparent_ = 0;
  std::size_t effects_ = 0;
  RenderQuality quality_ = RenderQuality::Automatic;
};

}  // namespace loftwing::engine

#pragma once
// What every 2D painter shares: the clip, opacity and transform stacks, fonts and text layout, and
// the image table (PNG decoding included). Backends only turn finished shapes into pixels.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/painter_2d.h"
#include "engine/render/text_layout.h"

namespace loftwing::engine {

class Resources;

class PainterBase : public Painter2D {
 public:
  explicit PainterBase(const Resources& resources);
  ~PainterBase() override;

  glm::vec2 canvasSize() const override { return canvasSize_; }
  void SetCanvasSize(glm::vec2 size) { canvasSize_ = size; }

  glm::vec2 MeasureText(std::span<const TextSpan> spans, const TextStyle& style,
                        float maxWidth) override;
  using Painter2D::MeasureText;
  float LineHeight(FontId font, float size) override;
  FontId FindFont(std::string_view name) override;

  void PushClipRect(const PaintRect& rect) override;
  void PopClipRect() override;
  void PushOpacity(float opacity) override;
  void PopOpacity() override;
  void PushTransform(const glm::mat3& transform) override;
  void PopTransform() override;

  ImageId CreateImage(int width, int height, std::span<const std::uint8_t> rgba) final;
  ImageId LoadImage(std::string_view resourcePath) final;
  glm::ivec2 ImageSize(ImageId image) const final;

  // Called once the frame's drawing is done; pushes left unbalanced are dropped, and the shapes of
  // texts not drawn this frame are forgotten.
  void ResetState();
  // The first code point of `text` that `font` itself cannot draw (icons, which come from the icon
  // font, and control characters aside); none when it draws them all.
  std::optional<char32_t> FirstMissingGlyph(FontId font, std::string_view text);
  // How many texts were shaped from scratch so far (unchanged texts reuse their shape).
  std::uint64_t textShapeCount() const { return layout_.shapeCount(); }

 protected:
  const glm::mat3& transform() const { return transforms_.back(); }
  float opacity() const { return opacities_.back(); }
  // The clip in canvas pixels; the whole canvas when nothing is pushed.
  PaintRect clip() const;
  bool hasClip() const { return !clips_.empty(); }
  // The uniform scale of the current transform, for rasterising text at its final size.
  float transformScale() const;
  TextLayout& layout() { return layout_; }

  virtual void OnImageCreated(ImageId image, int width, int height,
                              std::span<const std::uint8_t> rgba) = 0;

 private:
  const Resources& resources_;
  FontLibrary fonts_;
  TextLayout layout_;
  glm::vec2 canvasSize_{0.0f};
  std::vector<PaintRect> clips_;
  std::vector<float> opacities_{1.0f};
  std::vector<glm::mat3> transforms_{glm::mat3(1.0f)};
  std::vector<glm::ivec2> imageSizes_;  // ImageId value - 1
};

}  // namespace loftwing::engine

#pragma once
// The headless painter: draws nothing and records every call with the state it was made in, so
// tests can check what the screen would show (which texts, where, in which colour and clip). Text
// is measured and laid out with the real fonts.

#include <span>
#include <string>
#include <vector>

#include "engine/render/painter_base.h"

namespace loftwing::engine {

struct PaintCommand {
  enum class Kind { Rect, RoundedRect, Image, Text };
  Kind kind = Kind::Rect;
  PaintRect rect;     // axis-aligned bounds in canvas pixels, after the transform
  Color color{1.0f};  // colour or tint, with the opacity applied to alpha
  float radius = 0.0f;
  ImageId image;
  PaintRect uv;
  ImageFill fill;
  std::string text;  // the spans joined
  FontId font;
  float size = 0.0f;
  PaintRect clip;  // the canvas when nothing clips
  float opacity = 1.0f;
  glm::mat3 transform{1.0f};
};

class RecordingPainter final : public PainterBase {
 public:
  using PainterBase::PainterBase;

  void FillRect(const PaintRect& rect, const Color& color) override;
  void FillRoundedRect(const PaintRect& rect, float radius, const Color& color) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawText(const PaintRect& rect, std::span<const TextSpan> spans,
                const TextStyle& style) override;
  using Painter2D::DrawText;

  // Ends the frame: its commands become lastFrame().
  void FinishFrame();
  std::span<const PaintCommand> commands() const { return {commands_.data(), recorded_}; }
  std::span<const PaintCommand> lastFrame() const { return {lastFrame_.data(), lastRecorded_}; }
  // The first text command of the last frame containing `fragment`, or nullptr.
  const PaintCommand* FindText(std::string_view fragment) const;

 protected:
  void OnImageCreated(ImageId, int, int, std::span<const std::uint8_t>) override {}

 private:
  PaintCommand& Record(PaintCommand::Kind kind, const PaintRect& rect, const Color& color);

  // Both lists keep their commands (and their texts' storage) from frame to frame; only the first
  // recorded_ and lastRecorded_ of them count.
  std::vector<PaintCommand> commands_;
  std::vector<PaintCommand> lastFrame_;
  std::size_t recorded_ = 0;
  std::size_t lastRecorded_ = 0;
};

}  // namespace loftwing::engine

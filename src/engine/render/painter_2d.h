#pragma once
// The 2D painter: the drawing surface of the UI canvas (src/engine/ui draws every image, panel and
// label through it) and of any other screen overlay. This interface is published and kept stable;
// backends are the OpenGL painter (gl_painter.h) and the recording painter for headless runs
// (recording_painter.h).
//
// Where to get it: the renderer owns it, `runtime.GetSystem<RenderSystem>()->painter()`.
// When to draw: any time during a frame (normally from a FrameSystem's Render()). What was drawn is
// shown over the 3D view, in call order, when the frame ends (RenderSystem::EndFrame).
//
// Coordinates: canvas pixels = the screen's drawable pixels (canvasSize()), origin at the
// bottom-left corner, y up, the same space as the pointer events of engine/input. The current
// transform (PushTransform) maps the coordinates given to each call into canvas pixels; clip
// rectangles are always axis-aligned canvas pixels and do not follow the transform.
//
// Text is UTF-8 (Font Awesome icons are their private-use code points). It is rasterised at the
// pixel size it is finally drawn at, so it is crisp at every size and under uniform scaling.

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>

#include "engine/render/color.h"

namespace loftwing::engine {

struct PaintRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  static PaintRect FromPositionSize(glm::vec2 position, glm::vec2 size) {
    return {position, position + size};
  }
};

// Handles of images and fonts made by a painter; the zero value means none. Drawing with no image
// paints the tint as a flat colour.
struct ImageId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const ImageId&) const = default;
};

struct FontId {
  std::uint32_t value = 0;
  bool operator==(const FontId&) const = default;
};

// The fonts shipped in assets/fonts, by the names FindFont takes.
namespace fonts {
inline constexpr std::string_view kTitle = "LeagueSpartan-Bold";
inline constexpr std::string_view kBody = "Lato-Regular";
inline constexpr std::string_view kBodyBold = "Lato-Bold";
inline constexpr std::string_view kIcons = "FontAwesome";
}  // namespace fonts

// Partial drawing of an image, for progress bars, timers and radial wipes. Origins:
//   Horizontal: 0 left, 1 right.              Vertical: 0 bottom, 1 top.
//   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns about).
//   Radial180:  0 bottom, 1 left, 2 top, 3 right (the edge whose centre it turns about).
//   Radial360:  0 bottom, 1 right, 2 top, 3 left (where the sweep starts, turning about the
//   centre).
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct ImageFill {
  FillMethod method = FillMethod::None;
  float amount = 1.0f;  // 0 shows nothing, 1 the whole image
  int origin = 0;
  bool clockwise = true;  // radial fills only
};

struct ImageDraw {
  PaintRect rect;
  ImageId image;  // none: a flat rectangle of the tint
  PaintRect uv{{0.0f, 0.0f},
               {1.0f, 1.0f}};  // texture coordinates, v up (0 is the image's bottom row)
  Color tint{1.0f};
  ImageFill fill;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  FontId font;
  float size = 44.0f;  // pixels from the font's ascender to its descender line
  Color color{1.0f};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = true;  // break lines at spaces to fit the rectangle's width
  float lineSpacing = 1.0f;
};

// A run of rich text in one colour; a label's spans are laid out as one text.
struct TextSpan {
  std::string_view text;
  Color color{1.0f};
};

class Painter2D {
 public:
  virtual ~Painter2D() = default;

  // The drawable's size in pixels this frame.
  virtual glm::vec2 canvasSize() const = 0;

  virtual void FillRect(const PaintRect& rect, const Color& color) = 0;
  // radius is clamped to half the shorter side; a square with radius half its side is a disc.
  virtual void FillRoundedRect(const PaintRect& rect, float radius, const Color& color) = 0;
  virtual void DrawImage(const ImageDraw& image) = 0;

  // Lays the spans out inside rect with the style's font, size, alignment and wrapping; each span
  // keeps its own colour. Text that does not fit overflows the rectangle (clip it if needed).
  virtual void DrawText(const PaintRect& rect, std::span<const TextSpan> spans,
                        const TextStyle& style) = 0;
  void DrawText(const PaintRect& rect, std::string_view text, const TextStyle& style) {
    const TextSpan span{text, style.color};
    DrawText(rect, std::span<const TextSpan>(&span, 1), style);
  }
  // Width and height of the laid-out spans; wrapping (when the style wraps) at maxWidth.
  virtual glm::vec2 MeasureText(std::span<const TextSpan> spans, const TextStyle& style,
                                float maxWidth) = 0;
  glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 1e9f) {
    const TextSpan span{text, style.color};
    return MeasureText(std::span<const TextSpan>(&span, 1), style, maxWidth);
  }
  // Distance between two baselines at this size (before lineSpacing).
  virtual float LineHeight(FontId font, float size) = 0;

  // Each push narrows (clip), multiplies (opacity) or composes (transform) with the current state;
  // pops must balance pushes within the frame.
  virtual void PushClipRect(const PaintRect& rect) = 0;
  virtual void PopClipRect() = 0;
  virtual void PushOpacity(float opacity) = 0;
  virtual void PopOpacity() = 0;
  // An affine 2D transform (column vectors, third row 0 0 1) applied to later coordinates.
  virtual void PushTransform(const glm::mat3& transform) = 0;
  virtual void PopTransform() = 0;

  // Fonts by name (see fonts::); an unknown name logs an error and yields the body font.
  virtual FontId FindFont(std::string_view name) = 0;
  // Images from RGBA8 pixels, rows bottom to top, or from a PNG in the assets folder ("UI/coin").
  // A broken or missing image logs an error and yields none.
  virtual ImageId CreateImage(int width, int height, std::span<const std::uint8_t> rgba) = 0;
  virtual ImageId LoadImage(std::string_view resourcePath) = 0;
  virtual glm::ivec2 ImageSize(ImageId image) const = 0;
};

}  // namespace loftwing::engine

#pragma once
// A label in the world: text at its object's position, sized in metres, that always faces the
// view and shrinks with distance as the world does. Labels are painted over the 3D frame and
// under the UI (through the 2D painter, at the size they take on screen, so they stay crisp);
// nearer geometry does not hide them.

#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/painter_2d.h"
#include "engine/render/renderable.h"

namespace loftwing::engine {

struct CameraView;
struct RenderFrame;

class WorldText : public Renderable {
 public:
  std::string text;
  std::string_view font = fonts::kTitle;
  // Metres from the font's ascender to its descender line, times the object's vertical scale.
  float size = 0.5f;
  Color color{1.0f};

  void Collect(RenderCollector& collector) override;
};

// Where a world point falls on the drawable, in the painter's pixels (x right, y up, from the
// bottom-left corner), and the pixels one metre spans there; false behind the near plane.
bool ProjectToPixels(const CameraView& view, const glm::vec3& world, glm::vec2& pixel,
                     float& pixelsPerMetre);

// Paints the frame's world labels; the render system calls it once the 3D frame is drawn.
void PaintWorldTexts(const RenderFrame& frame, Painter2D& painter);

}  // namespace loftwing::engine

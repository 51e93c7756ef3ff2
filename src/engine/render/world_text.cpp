/*
 * Draws text that sits at a point in the world but is painted in 2D. Collect puts the label into
 * the frame with its height in world units; once the 3D view is drawn, PaintWorldTexts projects
 * each label's position, turns that height into pixels and paints the text centred there. Being
 * painted over the view, labels are not hidden by meshes in front of them.
 */
#include "engine/render/world_text.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/transform.h"
#include "engine/render/render_collector.h"

namespace loftwing::engine {
namespace {

// Labels smaller than this on screen are not worth shaping.
constexpr float kSmallestPixels = 1.0f;

}  // namespace

void WorldText::Collect(RenderCollector& collector) {
  if (text.empty() || color.a <= 0.0f)
    return;
  // The frame gets a pointer to the string, so the component must keep it alive and unchanged
  // until the labels are painted, later in the same Render.
  collector.AddText(
      {transform().renderedPosition(), size * transform().lossyScale().y, color, &text, font});
}

bool ProjectToPixels(const CameraView& view, const glm::vec3& world, glm::vec2& pixel,
                     float& pixelsPerMetre) {
  const glm::vec3 offset = world - view.position;
  const float depth = glm::dot(offset, view.rotation * glm::vec3(0, 0, 1));
  // Rejects points behind the camera too, and so keeps the divisions below away from a depth of
  // zero, given a near clip that is not negative.
  if (depth <= view.nearClip)
    return false;
  const float tanY = std::tan(glm::radians(view.fieldOfView) * 0.5f);
  const float halfHeight = depth * tanY;
  const glm::vec2 ndc(
      glm::dot(offset, view.rotation * glm::vec3(1, 0, 0)) / (halfHeight * view.aspect()),
      glm::dot(offset, view.rotation * glm::vec3(0, 1, 0)) / halfHeight);
  pixel = glm::vec2(view.pixelRect.x, view.pixelRect.y) +
          (ndc * 0.5f + 0.5f) * glm::vec2(view.pixelRect.z, view.pixelRect.w);
  // The view is 2 x halfHeight metres high at this depth. With a 90 degree field of view, depth 10
  // and 1000 pixels, that is 20 metres or 50 pixels per metre, so a 0.5 metre label is 25 pixels
  // high.
  pixelsPerMetre = view.pixelRect.w / (2.0f * halfHeight);
  return true;
}

void PaintWorldTexts(const RenderFrame& frame, Painter2D& painter) {
  if (!frame.hasCamera)
    return;
  for (const WorldTextDraw& label : frame.texts) {
    glm::vec2 centre(0.0f);
    float pixelsPerMetre = 0.0f;
    if (!ProjectToPixels(frame.camera, label.position, centre, pixelsPerMetre))
      continue;
    TextStyle style;
    style.font = painter.FindFont(label.font);
    style.size = label.size * pixelsPerMetre;
    if (style.size < kSmallestPixels)
      continue;
    style.color = label.color;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    style.wrap = false;
    // A box as wide as the drawable, centred on the point: the label is centred on it too.
    const glm::vec2 half(painter.canvasSize().x, style.size);
    painter.DrawText({centre - half, centre + half}, *label.text, style);
  }
}

}  // namespace loftwing::engine

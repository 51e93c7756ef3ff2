/*
 * Paints one horizontally centred pill on each late update, with an icon, a title and the glider's
 * distance in whole metres. The text is measured first and the pill is sized around it, then the
 * layers go down back to front: edge, face, text shadow, coloured text. A missing glider shows 0
 * m.
 */
#include "app/sandbox_hud.h"

#include <cmath>
#include <string>

#include "app/sandbox_glider.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace loftwing::app {
namespace {

// Sizes are those of the 1080-wide reference screen, scaled to the real one.
constexpr float kReferenceWidth = 1080.0f;

}  // namespace

void SandboxHud::LateUpdate() {
  using namespace engine;
  RenderSystem* render = runtime().GetSystem<RenderSystem>();
  if (render == nullptr)
    return;
  Painter2D& painter = render->painter();
  const glm::vec2 screen = painter.canvasSize();
  // On a canvas 540 wide k is 0.5, so the 56 unit title is drawn at 28.
  const float k = screen.x / kReferenceWidth;

  TextStyle title;
  title.font = painter.FindFont(fonts::kTitle);
  title.size = 56.0f * k;
  title.align = TextAlign::Center;
  title.verticalAlign = TextVerticalAlign::Middle;
  title.color = HexColor(0xFFFFFF);

  const SandboxGlider* body = glider.get();
  const int metres = body != nullptr ? static_cast<int>(std::lround(body->distance())) : 0;
  const std::string distance = std::to_string(metres) + " m";
  const TextSpan spans[] = {{"\xEF\x82\x91  ", HexColor(0xFFC93C)},  // fa-trophy
                            {"SANDBOX  ", HexColor(0xFFFFFF)},
                            {distance, HexColor(0xFFC93C)}};
  const glm::vec2 measured = painter.MeasureText(spans, title, screen.x);
  const glm::vec2 pill(measured.x + 90.0f * k, 110.0f * k);
  const PaintRect rect = PaintRect::FromPositionSize(
      {(screen.x - pill.x) * 0.5f, screen.y - 70.0f * k - pill.y}, pill);
  // Reaches 8 units further than the face on one side only, so a strip of it stays visible as an
  // edge.
  painter.FillRoundedRect({rect.min - glm::vec2(0, 8.0f * k), rect.max}, pill.y * 0.5f,
                          HexColor(0xE5732A));
  painter.FillRoundedRect(rect, pill.y * 0.5f, HexColor(0xFF8A3D));
  TextStyle shadow = title;
  shadow.color = Color(0.0f, 0.0f, 0.0f, 0.18f);
  // Must hold the same characters as the spans, or the shadow will not line up with the text.
  const std::string whole = "\xEF\x82\x91  SANDBOX  " + distance;
  painter.DrawText({rect.min + glm::vec2(0, -3.0f * k), rect.max + glm::vec2(0, -3.0f * k)}, whole,
                   shadow);
  painter.DrawText(rect, spans, title);
}

}  // namespace loftwing::app

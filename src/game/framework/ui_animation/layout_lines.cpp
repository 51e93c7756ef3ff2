#include "game/framework/ui_animation/layout_lines.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace loftwing::game {

std::string LayoutButtonLine(const std::string& name, engine::RectTransform& button) {
  engine::Runtime& runtime = button.gameObject().runtime();
  engine::UiSystem& ui = engine::UiSystem::Of(runtime);
  ui.EnsureLayout();
  const auto corners = button.worldCorners();
  const glm::vec2 center = (corners[0] + corners[2]) * 0.5f;
  const glm::vec2 screen = ui.screenSize();
  const float x = screen.x > 0.0f ? center.x / screen.x : 0.0f;
  const float y = screen.y > 0.0f ? 1.0f - center.y / screen.y : 0.0f;
  char text[64];
  std::snprintf(text, sizeof(text), " %.4f %.4f frame %llu", static_cast<double>(x),
                static_cast<double>(y),
                static_cast<unsigned long long>(runtime.time().frameCount()));
  return "layout button " + name + text;
}

void LogLayoutButton(const std::string& name, engine::RectTransform& button) {
  engine::Log::Info(LayoutButtonLine(name, button));
}

}  // namespace loftwing::game

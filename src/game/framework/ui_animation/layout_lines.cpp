#include "game/framework/ui_animation/layout_lines.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/framework/popups/popup.h"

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

void LogLayoutButtons(const std::vector<LayoutButton>& buttons) {
  for (const LayoutButton& entry : buttons) {
    engine::Button* button = entry.button.get();
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->IsInteractable())
      continue;
    if (engine::RectTransform* rect = engine::RectTransform::Of(button->gameObject()))
      LogLayoutButton(entry.name, *rect);
  }
}

engine::Routine LogLayoutWhenShown(const Popup& popup, std::vector<LayoutButton> buttons) {
  co_await engine::WaitUntil([&popup] { return popup.state() != Popup::State::Showing; });
  if (popup.state() == Popup::State::Shown)
    LogLayoutButtons(buttons);
}

void LayoutOnShow::OnEnable() {
  LogAfter(delay);
}

void LayoutOnShow::LogAfter(float seconds) {
  StopRoutine(pending_);
  pending_ = StartRoutine(LogLater(seconds));
}

engine::Routine LayoutOnShow::LogLater(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // A frame more, so that layouts changed in the frame the wait ends are in place.
  co_await engine::WaitForEndOfFrame();
  LogLayoutButtons(buttons);
}

}  // namespace loftwing::game

/*
 * Writes the positions of on-screen controls to the log. The line builders measure a rectangle
 * through PlaceOf and format the result; the logging functions choose which buttons to report, and
 * the routines choose when, after a popup has settled or a delay has run out.
 */
#include "game/framework/ui_animation/layout_lines.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/framework/popups/popup.h"

namespace loftwing::game {

namespace {

struct WindowPlace {
  glm::vec2 center{0.0f};  // fractions of the window from its top-left corner
  float halfWidth = 0.0f;  // a fraction of the window's width
  unsigned long long frame = 0;
};

WindowPlace PlaceOf(engine::RectTransform& rect) {
  engine::Runtime& runtime = rect.gameObject().runtime();
  engine::UiSystem& ui = engine::UiSystem::Of(runtime);
  // Layout is brought up to date first, as the corners below depend on it.
  ui.EnsureLayout();
  const auto corners = rect.worldCorners();
  const glm::vec2 center = (corners[0] + corners[2]) * 0.5f;
  const glm::vec2 screen = ui.screenSize();
  WindowPlace place;
  // A window without a size leaves the place at zero instead of dividing by it.
  if (screen.x > 0.0f && screen.y > 0.0f) {
    // The flip measures y from the top: a centre at (250, 500) on a 1000 by 2000 screen gives 0.25
    // and 0.75.
    place.center = {center.x / screen.x, 1.0f - center.y / screen.y};
    place.halfWidth = std::abs(corners[2].x - corners[0].x) * 0.5f / screen.x;
  }
  place.frame = static_cast<unsigned long long>(runtime.time().frameCount());
  return place;
}

}  // namespace

std::string LayoutButtonLine(const std::string& name, engine::RectTransform& button) {
  const WindowPlace place = PlaceOf(button);
  char text[64];
  std::snprintf(text, sizeof(text), " %.4f %.4f frame %llu", static_cast<double>(place.center.x),
                static_cast<double>(place.center.y), place.frame);
  return "layout button " + name + text;
}

// With a half width of 0.1 and a handleRange of 0.8 the logged radius is 0.08.
std::string LayoutStickLine(const std::string& name, engine::RectTransform& base,
                            float handleRange) {
  const WindowPlace place = PlaceOf(base);
  char text[96];
  std::snprintf(text, sizeof(text), " %.4f %.4f radius %.4f frame %llu",
                static_cast<double>(place.center.x), static_cast<double>(place.center.y),
                static_cast<double>(place.halfWidth * handleRange), place.frame);
  return "layout stick " + name + text;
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

// `buttons` is taken by value so that the routine owns it across the wait; `popup` is a reference
// and must outlive the routine.
engine::Routine LogLayoutWhenShown(const Popup& popup, std::vector<LayoutButton> buttons) {
  co_await engine::WaitUntil([&popup] { return popup.state() != Popup::State::Showing; });
  // Leaving Showing need not mean the popup is shown, so the state is tested again.
  if (popup.state() == Popup::State::Shown)
    LogLayoutButtons(buttons);
}

void LayoutOnShow::OnEnable() {
  LogAfter(delay);
}

void LayoutOnShow::LogAfter(float seconds) {
  // Only the latest request counts: an earlier wait still running is dropped, so its lines are not
  // logged as well.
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

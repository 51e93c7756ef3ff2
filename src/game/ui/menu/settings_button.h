#pragma once
// The level bar's slide-out settings: the gear opens a column of toggles that slide in one after
// another over a dark backdrop; the gear or a press on the backdrop closes it. Presses on the gear
// are ignored while a slide runs. Once open, the entries' layout lines are logged.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"
#include "game/framework/ui_animation/layout_lines.h"

namespace loftwing::engine {
class Button;
class Image;
}  // namespace loftwing::engine

namespace loftwing::game {

class SettingsButton : public engine::Component {
 public:
  static constexpr float kEntryGap = 0.05f;
  static constexpr float kPressScale = 0.8f;
  static constexpr float kBackdropAlpha = 0.6f;

  void Awake() override;
  void OnDisable() override;

  void Clicked();
  void SetOpen(bool open);

  // Set on the scene object: the gear, the backdrop (an image, under the button that closes the
  // menu, so that the press tints nothing) and the entries, top to bottom, placed where they show
  // when open.
  engine::Ref<engine::Button> settingsBtn;
  engine::Ref<engine::Image> blackBG;
  engine::Ref<engine::Button> blackBGButton;
  std::vector<engine::Ref<engine::GameObject>> settingButtons;
  std::vector<LayoutButton> entryButtons;
  float duration = 0.3f;
  // How far the closed entries wait beside their open place, off the screen's edge.
  float hiddenOffsetX = 400.0f;

  bool isOn = false;
  bool canClick = true;

 private:
  // Closed: the entries wait off screen and the backdrop is hidden.
  void PlaceClosed();
  engine::Routine Slide(bool open);

  float xPos_ = 0.0f;
  engine::RoutineHandle slide_;
  engine::UiConnection click_;
  engine::UiConnection backdropClick_;
};

}  // namespace loftwing::game

#pragma once
// The home screen's play button: names the level it plays and sets it up afresh. One press is
// accepted per showing of the home screen, so that a second tap neither cancels the set-up the
// first started nor reports a second start.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "game/framework/popups/press_guard.h"

namespace loftwing::engine {
class Button;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class BtnPlay : public engine::Component {
 public:
  static constexpr float kPressScale = 0.8f;
  static constexpr float kPressSeconds = 0.1f;

  void Awake() override;
  void OnEnable() override;

  // Labels the button with level `levelIndex` + 1.
  void SetLevelIndex(int levelIndex);
  void Clicked();

  // Set on the scene object.
  engine::Ref<engine::Button> levelBtn;
  engine::Ref<engine::Text> textInfo;

  int levelIndex = 0;

 private:
  engine::Routine PlayAfterPress();

  PressGuard guard_;
  engine::UiConnection click_;
};

}  // namespace loftwing::game

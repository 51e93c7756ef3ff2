#pragma once
// The menu's button to the prize wheel: the time to the next free spin under it, and once the
// free spin is there "SPIN READY!", a badge and the wheel icon turning every few seconds.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {
class Button;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class SpinnerButton : public engine::Component {
 public:
  static constexpr const char* kReadyText = "SPIN READY!";
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr float kMinPause = 3.0f;
  static constexpr float kMaxPause = 5.0f;

  void Awake() override;

  // Opens the wheel.
  void SpinnerClicked();
  void SetTimeRemaining(const std::string& text);
  void SetAsReady();
  void ResetReady();
  // Turns the icon once, then again after a pause, for as long as the button is ready.
  void PlaySpinAnimation();

  // Set on the scene object.
  engine::Ref<engine::Button> spinnerButton;
  engine::Ref<engine::GameObject> spinImage;
  engine::Ref<engine::GameObject> infoContainer;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::GameObject> notificationImage;

  bool ready = false;

 private:
  engine::Routine SpinLoop();

  engine::UiConnection click_;
  engine::RoutineHandle spinning_;
};

}  // namespace loftwing::game

/*
 * Drives the menu button to the wheel: a press opens the spinner popup, and the `ready` flag
 * switches between a count-down text and a ready state with a badge and a turning icon. The
 * turning is a routine that reads the flag again before each turn, so clearing the flag is what
 * ends it.
 */
#include "game/progression/spinner/spinner_button.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {

void SpinnerButton::Awake() {
  if (engine::Button* button = spinnerButton.get())
    click_ = button->onClick.Connect([this] { SpinnerClicked(); });
}

void SpinnerButton::SpinnerClicked() {
  if (PopupManager* popups = PopupManager::Instance())
    popups->Show(std::string(Name(PopupId::spinner)));
}

void SpinnerButton::SetTimeRemaining(const std::string& text) {
  if (engine::Text* label = infoText.get())
    label->text = text;
}

void SpinnerButton::SetAsReady() {
  // Set before PlaySpinAnimation is called, as that returns at once while the flag is false.
  ready = true;
  SetTimeRemaining(kReadyText);
  if (engine::GameObject* badge = notificationImage.get())
    badge->SetActive(true);
  PlaySpinAnimation();
}

void SpinnerButton::ResetReady() {
  ready = false;
  SetTimeRemaining("");
  if (engine::GameObject* badge = notificationImage.get())
    badge->SetActive(false);
}

void SpinnerButton::PlaySpinAnimation() {
  if (!ready || !spinImage)
    return;
  // Without this a second call would leave two loops turning the same icon.
  StopRoutine(spinning_);
  spinning_ = StartRoutine(SpinLoop());
}

engine::Routine SpinnerButton::SpinLoop() {
  while (ready) {
    // Fetched again on each pass, since the icon may be gone after the waits.
    engine::GameObject* icon = spinImage.get();
    if (icon == nullptr)
      co_return;
    engine::TweenManager::Of(runtime()).Kill(*icon);
    icon->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    engine::tweens::LocalRotate(icon->transform(), {0.0f, 0.0f, 360.0f}, kTurnSeconds,
                                engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(kTurnSeconds);
    // One second of turning plus a pause of 3 to 5 seconds puts the turns about 4 to 6 seconds
    // apart.
    co_await engine::WaitForSecondsRealtime(runtime().random().Range(kMinPause, kMaxPause));
  }
}

}  // namespace loftwing::game

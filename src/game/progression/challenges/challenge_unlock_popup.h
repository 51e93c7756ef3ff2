#pragma once
// The announcement, once per save, that challenges can be played now ("challenge_unlock", shown by
// the challenge list): its action button leads to the challenge list (CHALLENGE_UNLOCK_CLICKED),
// the other one only closes it.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/press_guard.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class ChallengeUnlockPopup : public Popup {
 public:
  static constexpr float kPressScale = 0.8f;
  static constexpr float kPressSeconds = 0.25f;

  // Set on the scene object.
  engine::Ref<engine::Button> buttonAction;
  engine::Ref<engine::Button> buttonNoThanks;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void ActionClicked();
  void NoThanksClicked();
  engine::Routine GoToChallenges();

  bool wired_ = false;
  PressGuard guard_;
  engine::UiConnection actionClick_;
  engine::UiConnection noThanksClick_;
};

}  // namespace loftwing::game

/*
 * Connects the popup's two buttons on its first showing and lets one press through per showing.
 * Both handlers ask the same guard, so once one button is accepted the other does nothing. The
 * action button plays its press animation, announces the click and then hides the popup; the other
 * hides it directly.
 */
#include "game/progression/challenges/challenge_unlock_popup.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/framework/ui_animation/ui_animation_manager.h"

namespace loftwing::game {

void ChallengeUnlockPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  // OnShowing runs for each showing; connecting again would make one click call its handler twice.
  if (!wired_) {
    wired_ = true;
    if (engine::Button* action = buttonAction.get())
      actionClick_ = action->onClick.Connect([this] { ActionClicked(); });
    if (engine::Button* noThanks = buttonNoThanks.get())
      noThanksClick_ = noThanks->onClick.Connect([this] { NoThanksClicked(); });
  }
  // Reopened each time, since the press that closed the last showing used the guard up.
  guard_.Open();
  StartRoutine(LogLayoutWhenShown(
      *this, {{"buttonAction", buttonAction}, {"buttonNoThanks", buttonNoThanks}}));
}

void ChallengeUnlockPopup::ActionClicked() {
  if (guard_.Accept())
    StartRoutine(GoToChallenges());
}

void ChallengeUnlockPopup::NoThanksClicked() {
  if (guard_.Accept())
    Hide(true);
}

engine::Routine ChallengeUnlockPopup::GoToChallenges() {
  engine::Button* action = buttonAction.get();
  if (UIAnimationManager* animation = UIAnimationManager::Instance(); animation && action)
    animation->AnimationScale(action->transform(), kPressScale, kPressSeconds,
                              engine::Ease::Linear);
  // Waits as long as the press animation lasts, even when there is none to play.
  co_await engine::WaitForSeconds(kPressSeconds);
  EventManager::TriggerEvent(GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_UNLOCK_CLICKED,
                             EventParam());
  Hide(false);
}

}  // namespace loftwing::game

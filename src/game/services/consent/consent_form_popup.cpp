/*
 * Carries one question at a time: Ask stores the callback and shows the popup, and a button press
 * goes through Answer, which hides the form and passes the choice on. Update waits for the shown
 * state before it logs the buttons.
 */
#include "game/services/consent/consent_form_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui_animation/layout_lines.h"

namespace loftwing::game {
namespace {

void LogButton(const char* name, const engine::Ref<engine::Button>& button) {
  if (engine::Button* shown = button.get()) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(shown->gameObject()))
      LogLayoutButton(name, *rect);
  }
}

}  // namespace

void ConsentFormPopup::Ask(std::function<void(ConsentAnswer)> answered) {
  answered_ = std::move(answered);
  layoutLogged_ = false;
  // The form is reused, so the listeners are added only at the first Ask; added each time, they
  // would pile up on the buttons.
  if (!wired_) {
    wired_ = true;
    if (engine::Button* accept = acceptButton.get())
      accept->onClick.AddListener([this] { Answer(ConsentAnswer::Accepted); });
    if (engine::Button* decline = declineButton.get())
      decline->onClick.AddListener([this] { Answer(ConsentAnswer::Declined); });
  }
  Show();
}

void ConsentFormPopup::Update() {
  if (layoutLogged_ || state() != State::Shown)
    return;
  layoutLogged_ = true;
  LogButton("buttonAccept", acceptButton);
  LogButton("buttonDecline", declineButton);
}

void ConsentFormPopup::Answer(ConsentAnswer answer) {
  if (!answered_ || state() == State::Hidding || state() == State::Hidden)
    return;
  // The callback is taken out before it is called, so a second press finds none and the answer is
  // given once.
  std::function<void(ConsentAnswer)> answered = std::move(answered_);
  answered_ = nullptr;
  Hide(false);
  answered(answer);
}

void ConsentFormPopup::OnHiding() {
  // The form belongs to the consent service, not to the game's popup stack.
}

}  // namespace loftwing::game

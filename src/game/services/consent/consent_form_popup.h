#pragma once
// The desktop's consent form: a popup with a short text and Accept and Decline. Once it has shown
// it logs its two buttons as layout lines ("buttonAccept", "buttonDecline") for scripts. The look
// comes from the "ConsentForm" template, which sets the fields.

#include <functional>

#include "engine/core/ref.h"
#include "game/framework/popups/popup.h"
#include "game/services/consent/consent_sdk.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class ConsentFormPopup : public Popup {
 public:
  // The form must be answered: the back key never closes it.
  ConsentFormPopup() { canAndroidBackClose = false; }

  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> declineButton;

  // Shows the form; `answered` runs once, with the player's answer.
  void Ask(std::function<void(ConsentAnswer)> answered);

  void Update() override;

 protected:
  void OnHiding() override;

 private:
  void Answer(ConsentAnswer answer);

  std::function<void(ConsentAnswer)> answered_;
  bool wired_ = false;
  bool layoutLogged_ = false;
};

}  // namespace loftwing::game

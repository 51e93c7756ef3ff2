#pragma once
// The prize of a spin ("spinnerPrize"), shown with the winning slice's record over a turning
// glow. However it closes (its OK button or the back key) the prize is paid, once: coins through
// the coin manager, hearts through the heart manager, announced as MONEY_PURCHASES for coins;
// and the wheel closes with it, so that it opens ready for the next spin.

#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "game/framework/events/event_name.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/press_guard.h"
#include "game/progression/spinner/spinner_prize_model.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class SpinnerPrize;

class SpinnerPrizePopup : public Popup {
 public:
  engine::Button* MainButton() const override { return buttonOK.get(); }
  static constexpr const char* kCoinReason = "spinner";

  // Coin prizes are announced; nothing in the game listens yet.
  struct Events {
    LOFTWING_EVENT(MONEY_PURCHASES);
  };
  static constexpr float kGlowDegreesPerSecond = 70.0f;

  void Update() override;

  void SetPopup();
  void OKClicked();

  // Set on the scene object.
  engine::Ref<engine::GameObject> prizeBG;
  engine::Ref<SpinnerPrize> prizeView;
  engine::Ref<engine::Button> buttonOK;

  SpinnerPrizeModel winnerPrize;

 protected:
  void OnShowing(const PopupData& inData) override;
  void OnHiding() override;

 private:
  void Pay();

  bool wired_ = false;
  bool paid_ = true;
  PressGuard guard_;
  engine::UiConnection click_;
};

}  // namespace loftwing::game

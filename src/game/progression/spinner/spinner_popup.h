#pragma once
// The prize wheel ("spinner"): one spin for free while the "spinner" timer has run out, otherwise
// for 20 coins or a rewarded advert. A spin picks a slice by weighted chance and turns the wheel
// 10 to 14 full turns onto it, then shows the prize popup. From the start of a spin until the
// popup is shown again its buttons are dead and the back key leaves it open, so the prize of a
// paid spin always shows.

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/ui_event.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/press_guard.h"
#include "game/progression/spinner/spinner_prize_model.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class SpinnerManager;
class SpinnerPrize;

class SpinnerPopup : public Popup {
 public:
  // The free spin while there is one, else the spin for coins.
  engine::Button* MainButton() const override;
  static constexpr const char* kPlacement = "spinner";
  static constexpr int kSpinPrice = 20;
  static constexpr float kSpinSeconds = 5.0f;
  static constexpr int kMinTurns = 10;
  static constexpr int kMaxTurns = 14;

  void SetPrizes();
  void SetButtons();
  void SetButtonsInteractable(bool interactable);
  void SpinTheSpinner();
  // The winning slice's index.
  int SelectWinner();
  // The wheel's target rotation, in degrees, for a slice at `winnerAngle`.
  float SetWinAngle(float winnerAngle);
  void ButtonFreeClicked();
  void ButtonCurrencyClicked();
  void ButtonAdClicked();
  void OnRewardAdGranted();
  void OnAdClosed();
  void OnAdFailed();
  bool spinning() const { return spinning_; }

  // Set on the scene object.
  engine::AnimationCurve spinnerCurve;
  engine::Ref<engine::Button> buttonHide;
  engine::Ref<engine::GameObject> spinner;
  engine::Ref<engine::Button> buttonAd;
  engine::Ref<engine::Button> buttonCurrency;
  engine::Ref<engine::Button> buttonFree;
  std::vector<engine::Ref<SpinnerPrize>> prizeItems;
  int angleOffset = 10;
  // Lays the wheel's face and labels out for its slices; the view sets it.
  std::function<void(const std::vector<SpinnerPrizeModel>&)> arrangeWheel;

  engine::UiEvent<> AdClosed;
  engine::UiEvent<> AdFailed;
  engine::UiEvent<> AdRewardGranted;

  // The current advert was granted: it pays one spin, however often the network says so.
  bool adGranted = false;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void Wire();
  void ShowPrize(int winner);

  engine::Ref<SpinnerManager> spinnerManager_;
  bool wired_ = false;
  bool spinning_ = false;
  PressGuard guard_;
  std::vector<engine::UiConnection> clicks_;
};

}  // namespace loftwing::game

#pragma once
// The failed popup's play-on variant ("level_failed"): try again, play on for coins (each play-on
// of a level costs one more multiple of the base price), or play on for a rewarded advert. An
// advert closed early or failed leaves every button usable; a granted one plays on.

#include "engine/core/ref.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/press_guard.h"
#include "game/progression/coin_amount.h"

namespace loftwing::engine {
class Button;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class LevelFailedPopup : public Popup {
 public:
  engine::Button* MainButton() const override { return buttonTryAgain.get(); }
  // The level must lead on: the back key tries again.
  void BackPressed() override { TryAgainClicked(); }
  static constexpr const char* kPlacement = "level_revived";

  LevelFailedPopup() { canAndroidBackClose = true; }

  void TryAgainClicked();
  void PlayOnClicked();
  void AdsClicked();
  void SetPlayOnButton();

  // Set on the scene object.
  engine::Ref<engine::Text> textFailReason;
  engine::Ref<engine::GameObject> failReasonContainer;
  engine::Ref<engine::Button> buttonTryAgain;
  engine::Ref<engine::Button> buttonPlayOn;
  engine::Ref<engine::Button> buttonAds;
  engine::Ref<engine::Text> textPrice;
  CoinAmount playOnPrice = 50;

  bool setted = false;
  LevelType levelType = LevelType::Normal;
  int levelIndex = 0;
  CoinAmount playOnPriceSum = 0;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void HandleAdGranted();
  void HandleAdClosed();
  void HandleAdFailed();
  void AnnouncePlayOn();
  engine::Routine TryAgainAnim();

  PressGuard guard_;
};

}  // namespace loftwing::game

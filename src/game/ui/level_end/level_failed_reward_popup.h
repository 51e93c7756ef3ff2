#pragma once
// The failed popup's consolation variant ("level_failed"): every failed flight earns the coins
// its distance is worth at the current income level. Try again pays them once (after the
// automatic interstitial, shown or not); a rewarded advert pays them twice when it grants, once
// when it is closed early or fails. Each showing pays exactly once, then the level starts again.

#include <functional>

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

class CoinContainer;
class GameStatsManager;
class PowerupManager;

class LevelFailedRewardPopup : public Popup {
 public:
  engine::Button* MainButton() const override { return buttonTryAgain.get(); }
  // The consolation coins are paid however the popup closes: the back key tries again.
  void BackPressed() override { TryAgainClicked(); }
  static constexpr const char* kPlacement = "double_coin";

  LevelFailedRewardPopup() { canAndroidBackClose = true; }

  void TryAgainClicked();
  void AdsClicked();
  // The income multiplier of the level times the last flight's distance, in single precision,
  // truncated (saturating).
  CoinAmount CalculateRewardAmount();

  // Set on the scene object.
  engine::Ref<engine::Button> buttonTryAgain;
  engine::Ref<engine::Button> buttonAds;
  engine::Ref<engine::GameObject> coinIcon;
  engine::Ref<engine::Text> coinTxt;
  engine::Ref<CoinContainer> coinContainer;

  bool setted = false;
  LevelType levelType = LevelType::Normal;
  int levelIndex = 0;
  CoinAmount rewardAmount = 0;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void HandleAdGranted();
  void HandleAdClosed();
  void HandleAdFailed();
  // The exit of this showing, paying `multiplier` times the reward; it runs once per showing.
  void Exit(int multiplier);
  engine::Routine TryAgainClickedAnim(int multiplier);
  // `handler` for an outcome of this showing, unless the showing already ended.
  std::function<void()> Outcome(std::function<void()> handler);

  engine::Ref<PowerupManager> powerupManager_;
  engine::Ref<GameStatsManager> gameStatsManager_;
  PressGuard guard_;
  bool exiting_ = false;
};

}  // namespace loftwing::game

#pragma once
// The popup of a won level ("level_completed"): it shows the level's coin reward, pays it through
// the coin flight (once, or twice with the claim-double button, which exists while rewarded
// adverts are switched on and shows none), hides, and leads on: to the next level, after the
// automatic interstitial, when the game has no home menu; otherwise home or to the next level as
// the settings say. The reward is the one the game controller handed over for the level that was
// won.

#include <string>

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
class LevelManager;
class RewardItem;

class LevelCompletedPopup : public Popup {
 public:
  engine::Button* MainButton() const override { return buttonClaim.get(); }
  // Claims the reward once, as the claim button does.
  void BackPressed() override { ReturnToHome(1); }
  LevelCompletedPopup() { canAndroidBackClose = true; }

  void ReturnToHome(int multiplier);

  // Set on the scene object.
  engine::Ref<engine::Text> textCoinReward;
  engine::Ref<engine::Button> buttonClaim;
  engine::Ref<engine::Button> buttonClaimDouble;
  // The registered template of the reward line (a RewardItem).
  std::string rewardItemTemplate;
  engine::Ref<engine::GameObject> rewardItemsContainer;
  engine::Ref<CoinContainer> coinContainer;
  // Confetti over the card, burst at every showing: the finish gate's own is hidden behind it.
  engine::Ref<engine::GameObject> confetti;

  bool setted = false;
  LevelType levelType = LevelType::Normal;
  int levelIndex = 0;
  CoinAmount rewardCoinCount = 0;
  engine::Ref<RewardItem> currRewardItem;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void TakeLevel(const PopupData& inData);
  engine::Routine ReturnToHomeAnim(int multiplier);
  void LeadOn();

  engine::Ref<LevelManager> levelManager_;
  PressGuard guard_;
};

}  // namespace loftwing::game

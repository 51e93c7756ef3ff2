#pragma once
// A generic reward popup: shown with reward records, it lists them as reward lines titled with the
// level number, and collecting (once, or twice the amount with the second button) flies every
// reward that has a target to it, then closes. Each showing accepts one press; a press that comes
// while the popup is not open for presses pays nothing.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/press_guard.h"
#include "game/progression/rewards/reward_model.h"

namespace loftwing::engine {
class Button;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class LevelManager;
class RewardItem;

class RewardPopup : public Popup {
 public:
  engine::Button* MainButton() const override { return buttonClaim.get(); }
  RewardPopup() { canAndroidBackClose = true; }

  void CollectRewards(int multiplier);

  // Set on the scene object.
  bool enable_Ads = false;
  // The registered template of a reward line (a RewardItem).
  std::string rewardItemTemplate;
  engine::Ref<engine::GameObject> rewardItemsContainer;
  engine::Ref<engine::Text> titleTxt;
  engine::Ref<engine::Button> buttonClaim;
  engine::Ref<engine::Button> buttonAds;

  int levelIndex = 0;
  std::vector<RewardModel> models;
  std::vector<engine::Ref<RewardItem>> items;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  engine::Routine CollectRewardsAnim(int multiplier);

  engine::Ref<LevelManager> levelManager_;
  bool firstTime_ = true;
  PressGuard guard_;
};

}  // namespace loftwing::game

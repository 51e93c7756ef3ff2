/*
 * Runs a won level's popup from showing to exit. A showing takes the level and its reward, then
 * opens the press guard; a claim or the back key passes the guard and starts a routine that flies
 * the coins, hides the popup and chooses where to go. The level fields filled at the showing are
 * read again at the end of that routine, so they have to stay unchanged until then.
 */
#include "game/ui/level_end/level_completed_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_result.h"
#include "game/flow/system_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/rewards/reward_item.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/ui/level_end/level_end_flow.h"
#include "game/world/effects/game_effects.h"

namespace loftwing::game {

void LevelCompletedPopup::OnShowing(const PopupData& inData) {
  // Repeating this at a later showing would stack a second listener on each button and a second
  // reward line in the container.
  if (!setted) {
    setted = true;
    levelManager_ = LevelManager::Instance();
    if (engine::Button* claim = buttonClaim.get())
      claim->onClick.AddListener([this] { ReturnToHome(1); });
    if (engine::Button* claimDouble = buttonClaimDouble.get()) {
      if (AdsManager::Exists() && AdsManager::Instance()->RewardedAdsEnabled()) {
        claimDouble->onClick.AddListener([this] { ReturnToHome(2); });
      } else {
        claimDouble->gameObject().SetActive(false);
      }
    }
    engine::GameObject* container = rewardItemsContainer.get();
    if (engine::GameObject* item = runtime().templates().Instantiate(
            rewardItemTemplate, container != nullptr ? &container->transform() : nullptr))
      currRewardItem = item->GetComponent<RewardItem>();
  }
  TakeLevel(inData);
  if (RewardItem* item = currRewardItem.get())
    item->SetText(std::to_string(rewardCoinCount));
  if (engine::GameObject* burst = confetti.get())
    PlayCanvasBurst(*burst);
  // The guard opens once the level and amount are in place, so an accepted press pays this
  // showing's reward.
  guard_.Open();
  StartRoutine(LogLayoutWhenShown(
      *this, {{"buttonClaim", buttonClaim}, {"buttonClaimDouble", buttonClaimDouble}}));
}

void LevelCompletedPopup::TakeLevel(const PopupData& inData) {
  for (const std::any& element : inData) {
    // A pointer any_cast gives null for an element of another type, so the record may stand
    // anywhere in the data and the first one found wins.
    if (const auto* result = std::any_cast<LevelResult>(&element)) {
      levelType = result->levelType;
      levelIndex = result->levelIndex;
      rewardCoinCount = result->rewardCoin;
      return;
    }
  }
  // Shown without the controller's record: the level manager still names the level that ended.
  const LevelManager* levels = levelManager_.get();
  if (levels == nullptr)
    return;
  levelType = levels->currLevelType;
  levelIndex = levels->currLevelIndex;
  if (levelType == LevelType::Normal)
    rewardCoinCount = levels->GetLevelRewardCoin();
}

void LevelCompletedPopup::ReturnToHome(int multiplier) {
  if (!guard_.Accept())
    return;
  StartRoutine(ReturnToHomeAnim(multiplier));
}

engine::Routine LevelCompletedPopup::ReturnToHomeAnim(int multiplier) {
  const RewardItem* item = currRewardItem.get();
  const engine::Image* icon = item != nullptr ? item->GetIcon() : nullptr;
  level_end::FlyCoinsToCounter(icon != nullptr ? icon->transform() : transform(),
                               coinContainer.get(), CoinProduct(rewardCoinCount, multiplier));
  co_await engine::WaitForSeconds(level_end::FlightSeconds());
  Hide(true);
  // Routines end when their object is deactivated, so this wait stops 0.1 s short of animDuration
  // to let LeadOn run while the popup is still hiding.
  co_await engine::WaitForSeconds(animDuration - 0.1f);
  LeadOn();
}

void LevelCompletedPopup::LeadOn() {
  const SystemManager* system = SystemManager::Exists() ? SystemManager::Instance() : nullptr;
  LevelManager* levels = levelManager_.get();
  if (system == nullptr || !system->MenuSystemActive) {
    // The callback may run after an advert, so it holds a Ref and checks that the manager is still
    // there.
    engine::Ref<LevelManager> next(levels);
    level_end::AfterInterstitial(levelIndex + 1, [next] {
      if (LevelManager* manager = next.get())
        manager->LevelNextClicked(true);
    });
    return;
  }
  // All three must hold to go straight on: a challenge goes home even when EveryTimeReturnToHome
  // is off.
  const bool nextLevel =
      !system->EveryTimeReturnToHome && levelType == LevelType::Normal && levels != nullptr;
  // Going on to the next level reports the won level there; going home reports it here.
  if (levelType == LevelType::Challenge) {
    level_end::SendChallengeEvent(levelIndex + 1, "completed");
  } else if (AnalyticsManager* analytics = AnalyticsManager::Instance(); !nextLevel && analytics) {
    analytics->SendLevelCompletedEvent();
  }
  if (nextLevel) {
    levels->LevelNextClicked(true);
  } else if (GameManager* game = GameManager::Instance()) {
    game->ReturnToHome(true, levelType);
  }
}

}  // namespace loftwing::game

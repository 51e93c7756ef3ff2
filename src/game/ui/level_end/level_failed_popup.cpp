/*
 * Handles the choice after a failed level: retry, or revive for coins or an advert. Each showing
 * reads the failed level, prices the revive and opens guard_, which the three buttons share so
 * that one accepted press shuts out the others. Retry hides the popup and then moves on from a
 * coroutine, while both revives raise LEVEL_PLAY_ON and hide, leaving the resumption to that
 * event's listeners.
 */
#include "game/ui/level_end/level_failed_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/coins/coin_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/reward_outcome_lines.h"
#include "game/services/analytics_manager.h"
#include "game/ui/level_end/level_end_flow.h"

namespace loftwing::game {

void LevelFailedPopup::OnShowing(const PopupData& /*inData*/) {
  // The popup is shown again and again, so listeners are added once; a second set would run each
  // handler twice per press.
  if (!setted) {
    setted = true;
    if (engine::Button* button = buttonTryAgain.get())
      button->onClick.AddListener([this] { TryAgainClicked(); });
    if (engine::Button* button = buttonPlayOn.get())
      button->onClick.AddListener([this] { PlayOnClicked(); });
    if (engine::Button* button = buttonAds.get())
      button->onClick.AddListener([this] { AdsClicked(); });
  }
  // This call also raises CHALLENGE_FAILED for a challenge, so it belongs here once per showing
  // and not in a getter.
  const level_end::FailedLevel failed = level_end::TakeFailedLevel();
  levelType = failed.levelType;
  levelIndex = failed.levelIndex;
  // Priced for either kind of level, so a challenge never revives for a stale price.
  SetPlayOnButton();
  // Decided afresh at each showing, since an advert may be ready at one failure and not at the
  // next.
  if (engine::Button* ads = buttonAds.get())
    ads->gameObject().SetActive(AdsManager::Exists() &&
                                AdsManager::Instance()->IsRewardedAdReady());
  guard_.Open();
  StartRoutine(LogLayoutWhenShown(*this, {{"buttonTryAgain", buttonTryAgain},
                                          {"buttonPlayOn", buttonPlayOn},
                                          {"buttonAds", buttonAds}}));
}

void LevelFailedPopup::SetPlayOnButton() {
  const int bought =
      GameManager::Exists() ? GameManager::Instance()->PlayOnCurrentLevelMultiplier : 0;
  // The price grows by one base price per revive already bought: at 50, the first costs 50, and
  // after two purchases the next costs 50 * (2 + 1) = 150. Without a game manager the count is
  // taken as 0.
  playOnPriceSum = CoinProduct(playOnPrice, CoinSum(bought, 1));
  if (engine::Text* price = textPrice.get())
    price->text = std::to_string(playOnPriceSum);
}

void LevelFailedPopup::TryAgainClicked() {
  if (!guard_.Accept())
    return;
  Hide(true);
  StartRoutine(TryAgainAnim());
}

engine::Routine LevelFailedPopup::TryAgainAnim() {
  co_await engine::WaitForSeconds(animDuration - 0.1f);
  // A challenge is reported as failed and sent home; other levels are restarted in place.
  if (levelType == LevelType::Challenge) {
    level_end::SendChallengeEvent(levelIndex + 1, "failed");
    if (GameManager* game = GameManager::Instance())
      game->ReturnToHome(false, levelType);
  } else if (LevelManager* levels = LevelManager::Instance()) {
    levels->LevelTryAgainClicked();
  }
}

void LevelFailedPopup::PlayOnClicked() {
  CoinManager* coins = CoinManager::Instance();
  // Too few coins: the press is not taken, and another button still can be.
  if (!guard_.open() || coins == nullptr || coins->GetCoinCount() < playOnPriceSum)
    return;
  // Taken only after the balance check above, and before spending, so one showing charges once.
  guard_.Accept();
  coins->CoinSpend(playOnPriceSum, "play_on_bought");
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->SendLevelReviveEvent("coin");
  AnnouncePlayOn();
  // Raised after the charge, so it affects the price worked out at the next showing and not the
  // one just paid.
  if (GameManager::Exists())
    GameManager::Instance()->PlayOnCurrentLevelMultiplier += 1;
  Hide(true);
}

void LevelFailedPopup::AdsClicked() {
  // The manager is checked first, so that without one the press is not used up and the other
  // buttons still work.
  if (!AdsManager::Exists() || !guard_.Accept())
    return;
  // The guard stays taken while the advert runs. Closing or failing reopens it; a grant does not,
  // because it hides the popup.
  AdsManager::Instance()->ShowRewardedAd(kPlacement,
                                         guard_.ForShowing(*this, [this] { HandleAdClosed(); }),
                                         guard_.ForShowing(*this, [this] { HandleAdGranted(); }),
                                         guard_.ForShowing(*this, [this] { HandleAdFailed(); }));
}

void LevelFailedPopup::HandleAdGranted() {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->SendLevelReviveEvent("ad");
  AnnouncePlayOn();
  Hide(true);
}

void LevelFailedPopup::HandleAdClosed() {
  reward_outcome::LogClosed();
  guard_.Reopen();
}

void LevelFailedPopup::HandleAdFailed() {
  reward_outcome::LogFailed();
  guard_.Reopen();
}

void LevelFailedPopup::AnnouncePlayOn() {
  // The event carries the base price, as it always has; the charge was the sum.
  EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON,
                             EventParam({.paramInt = ToEventInt(playOnPrice)}));
}

}  // namespace loftwing::game

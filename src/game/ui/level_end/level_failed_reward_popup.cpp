/*
 * Pays consolation coins for a failed level and then sends the player on. A showing reads the
 * failed level, works out the reward and reopens the exit; a press then asks for an interstitial
 * or a rewarded advert, whose outcome reaches Exit with a multiplier of 1 or 2. Exit starts the
 * routine that flies the coins, hides the popup, and retries the level or, after a challenge, goes
 * home. The guard limits presses, while exiting_ lets just one outcome of a showing pay.
 */
#include "game/ui/level_end/level_failed_reward_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_stats_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/powerup_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/reward_outcome_lines.h"
#include "game/services/analytics_manager.h"
#include "game/ui/level_end/level_end_flow.h"

namespace loftwing::game {

void LevelFailedRewardPopup::OnShowing(const PopupData& /*inData*/) {
  const bool rewardedAds = AdsManager::Exists() && AdsManager::Instance()->RewardedAdsEnabled();
  if (!setted) {
    setted = true;
    if (engine::Button* button = buttonTryAgain.get())
      button->onClick.AddListener([this] { TryAgainClicked(); });
    if (engine::Button* button = buttonAds.get()) {
      if (rewardedAds) {
        button->onClick.AddListener([this] { AdsClicked(); });
      } else {
        button->gameObject().SetActive(false);
      }
    }
  }
  // The level has to be taken before the reward, because CalculateRewardAmount reads levelIndex.
  const level_end::FailedLevel failed = level_end::TakeFailedLevel();
  levelType = failed.levelType;
  levelIndex = failed.levelIndex;
  // Readiness can change between showings, so it is asked each time; rewardedAds comes first, so
  // Instance is reached only when the manager exists.
  if (engine::Button* ads = buttonAds.get())
    ads->gameObject().SetActive(rewardedAds && AdsManager::Instance()->IsRewardedAdReady());
  rewardAmount = CalculateRewardAmount();
  if (engine::Text* label = coinTxt.get())
    label->text = std::to_string(rewardAmount);
  exiting_ = false;
  guard_.Open();
  StartRoutine(
      LogLayoutWhenShown(*this, {{"buttonTryAgain", buttonTryAgain}, {"buttonAds", buttonAds}}));
}

CoinAmount LevelFailedRewardPopup::CalculateRewardAmount() {
  if (!powerupManager_)
    powerupManager_ = PowerupManager::Instance();
  if (!gameStatsManager_)
    gameStatsManager_ = GameStatsManager::Instance();
  PowerupManager* powerups = powerupManager_.get();
  const GameStatsManager* stats = gameStatsManager_.get();
  const PowerupModel* income =
      powerups != nullptr ? powerups->GetModel(PowerupType::Income) : nullptr;
  if (income == nullptr || stats == nullptr)
    return 0;
  // The zero-based index becomes a level number, index 0 giving 1; widening to 64 bits first keeps
  // the addition from overflowing at the largest int.
  const float multiplier =
      PowerupManager::GetIncomeMultiplier(*income, std::int64_t{levelIndex} + 1);
  const float coins = multiplier * static_cast<float>(stats->LastFlightDistance());
  // A multiplier of 1.5 over a distance of 333 gives 499.5, paid as 499 coins.
  return ToCoinAmount(coins, CoinRounding::Truncate);
}

void LevelFailedRewardPopup::TryAgainClicked() {
  if (!guard_.Accept())
    return;
  const LevelManager* levels = LevelManager::Instance();
  const int attempt = levels != nullptr ? levels->extraSubLevelIndex + 1 : 1;
  // Whether or not an interstitial shows, the consolation coins are paid once.
  level_end::AfterInterstitial(attempt, Outcome([this] { Exit(1); }));
}

void LevelFailedRewardPopup::AdsClicked() {
  // The manager is tested before the guard, so a press without one does not use the guard up and
  // try again still works.
  if (!AdsManager::Exists() || !guard_.Accept())
    return;
  AdsManager::Instance()->ShowRewardedAd(kPlacement, Outcome([this] { HandleAdClosed(); }),
                                         Outcome([this] { HandleAdGranted(); }),
                                         Outcome([this] { HandleAdFailed(); }));
}

std::function<void()> LevelFailedRewardPopup::Outcome(std::function<void()> handler) {
  return guard_.ForShowing(*this, [this, handler = std::move(handler)] {
    // Should a second outcome follow the first, such as a close after a grant, it is dropped here
    // and the first multiplier stands.
    if (!exiting_)
      handler();
  });
}

void LevelFailedRewardPopup::HandleAdGranted() {
  engine::Log::Info("HandleAdGranted...");
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->SendLevelReviveEvent("ad");
  Exit(2);
}

void LevelFailedRewardPopup::HandleAdClosed() {
  reward_outcome::LogClosed();
  Exit(1);
}

void LevelFailedRewardPopup::HandleAdFailed() {
  reward_outcome::LogFailed();
  Exit(1);
}

void LevelFailedRewardPopup::Exit(int multiplier) {
  if (exiting_)
    return;
  exiting_ = true;
  StartRoutine(TryAgainClickedAnim(multiplier));
}

engine::Routine LevelFailedRewardPopup::TryAgainClickedAnim(int multiplier) {
  const engine::GameObject* icon = coinIcon.get();
  level_end::FlyCoinsToCounter(icon != nullptr ? icon->transform() : transform(),
                               coinContainer.get(), CoinProduct(rewardAmount, multiplier));
  co_await engine::WaitForSeconds(level_end::FlightSeconds());
  Hide(true);
  co_await engine::WaitForSeconds(animDuration - 0.1f);
  // A challenge is not retried here and leaves extraSubLevelIndex as it was.
  if (levelType == LevelType::Challenge) {
    level_end::SendChallengeEvent(levelIndex + 1, "failed");
    if (GameManager* game = GameManager::Instance())
      game->ReturnToHome(false, levelType);
    co_return;
  }
  if (LevelManager* levels = LevelManager::Instance()) {
    // The count goes up before the retry begins; from 0 it becomes 1, which TryAgainClicked would
    // turn into attempt 2.
    levels->extraSubLevelIndex += 1;
    levels->LevelTryAgainClicked();
  }
}

}  // namespace loftwing::game

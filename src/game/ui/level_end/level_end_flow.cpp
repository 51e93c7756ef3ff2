/*
 * Holds the steps shared by the ends of levels: reading which level failed, paying coins by flight
 * or directly, timing that flight, putting an interstitial before the next step and sending the
 * challenge event. The functions keep no state of their own and look up the managers they need at
 * each call.
 */
#include "game/ui/level_end/level_end_flow.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/rewards/reward_manager.h"
#include "game/services/ads/auto_interstitial_controller.h"
#include "game/services/analytics_manager.h"
#include "game/ui/top_bar/coin_container.h"

namespace loftwing::game::level_end {

FailedLevel TakeFailedLevel() {
  FailedLevel failed;
  if (const LevelManager* levels = LevelManager::Instance()) {
    failed.levelType = levels->currLevelType;
    failed.levelIndex = levels->currLevelIndex;
  }
  if (failed.levelType == LevelType::Challenge) {
    // The event carries the index as stored, while the popups pass SendChallengeEvent a number one
    // higher.
    EventManager::TriggerEvent(GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_FAILED,
                               EventParam({.paramInt = failed.levelIndex}));
  }
  return failed;
}

void FlyCoinsToCounter(const engine::Transform& from, const CoinContainer* counter,
                       CoinAmount amount) {
  RewardManager* rewards = RewardManager::Instance();
  if (rewards == nullptr)
    return;
  const engine::GameObject* target = counter != nullptr ? counter->coinPos.get() : nullptr;
  if (target == nullptr) {
    engine::Log::Warning("No coin counter to fly the reward to; it is paid at once");
    // With no flight to deliver the coins, they are added here and saved straight away.
    if (CoinManager* coins = CoinManager::Instance())
      coins->CoinAdd(amount, RewardManager::kLevelEndCoin);
    SaveProgress();
    return;
  }
  rewards->PlayRewardCoinAnim(from.position(), target->transform().position(), amount);
}

float FlightSeconds() {
  constexpr float kMargin = 0.1f;
  const RewardManager* rewards = RewardManager::Exists() ? RewardManager::Instance() : nullptr;
  // A moveDuration of 0.5 and a totalMoveDuration of 1.0 would give 1.6 s; without a reward
  // manager only the 0.1 s margin is waited.
  return rewards != nullptr ? rewards->moveDuration + rewards->totalMoveDuration + kMargin
                            : kMargin;
}

void AfterInterstitial(int levelNumber, const std::function<void()>& next) {
  if (!AutoInterstitialController::Exists()) {
    next();
    return;
  }
  // The same function fills both callback slots, so the flow goes on whichever one the controller
  // calls.
  AutoInterstitialController::Instance()->TryShowAd(levelNumber, next, next);
}

void SendChallengeEvent(int levelNumber, const std::string& outcome) {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->SendEvent("challenge", levelNumber, outcome, std::string("NULL"));
}

}  // namespace loftwing::game::level_end

/*
 * Turns a taken coin into a payment. The handler filters the event by toucher and worth,
 * multiplies the worth by the current income, adds the result to the coin manager and only then
 * announces the sum.
 */
#include "game/pickups/collectible_payer.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_query.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/progression/coin_amount.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::game {

void CollectiblePayer::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::COLLECTIBLE_EARNED,
                                    &CollectiblePayer::OnCollectibleEarned);
}

void CollectiblePayer::OnCollectibleEarned(const EventParam& param) {
  const engine::GameObject* toucher = param.paramObj.get();
  // Without a toucher, a positive worth or a coin manager, nothing is paid and no
  // COLLECTIBLE_PICKUP follows.
  if (toucher == nullptr || (payMask & engine::LayerBit(toucher->layer())) == 0 ||
      param.paramInt <= 0 || !CoinManager::Exists()) {
    return;
  }
  const double income = PowerupManager::CurrentIncomeMultiplier(
      PowerupManager::Exists() ? PowerupManager::Instance() : nullptr);
  const CoinAmount paid = ToCoinAmount(static_cast<double>(param.paramInt) * income);
  // Tested again after the multiplier and the conversion, so that no empty payment is added or
  // shown.
  if (paid <= 0)
    return;
  CoinManager::Instance()->CoinAdd(paid, kCoinReason);
  EventManager::TriggerEvent(
      GameConstants::GameEvents::COLLECTIBLE_PICKUP,
      EventParam({.paramInt = ToEventInt(paid), .paramVec = param.paramVec}));
}

}  // namespace loftwing::game

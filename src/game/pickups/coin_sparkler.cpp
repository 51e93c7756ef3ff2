/*
 * Answers each taken coin with one effect at the position carried by the event, so the coin object
 * itself is not needed.
 */
#include "game/pickups/coin_sparkler.h"

#include "game/framework/events/game_constants.h"
#include "game/world/effects/game_effects.h"

namespace loftwing::game {

void CoinSparkler::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::COLLECTIBLE_EARNED,
                                    &CoinSparkler::OnCollectibleEarned);
}

void CoinSparkler::OnCollectibleEarned(const EventParam& param) {
  PlayEffectAt(GameEffects::kCoinSparkle, param.paramVec);
}

}  // namespace loftwing::game

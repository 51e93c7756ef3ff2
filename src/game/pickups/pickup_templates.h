#pragma once
// The templates of the pickups: "Coin" (a spinning gold disc the glider takes, placed by the
// course), "CoinArrival" (the gold burst a coin leaves at the counter) and the level screen's
// "Pickups" piece: the payer of the coins taken, the sparkle where each was taken, the counter's
// place in the world they fly to, and the "+N" text. RegisterHazards adds the course's bombs and
// flames, set off and reaching the glider.

#include "engine/core/fwd.h"

namespace loftwing::game {

inline constexpr const char* kCoinArrivalTemplate = "CoinArrival";

void RegisterPickupTemplates(engine::Templates& templates);
void RegisterHazards(engine::Templates& templates);

}  // namespace loftwing::game

#pragma once
// The templates of the pickups: "Coin" (a spinning gold disc the glider takes, placed by the
// course), "CoinArrival" (the gold burst a coin leaves at the counter) and the level screen's
// "Pickups" piece: the payer of the coins taken, the counter's place in the world they fly to, and
// the "+N" text.

#include "engine/core/fwd.h"

namespace loftwing::game {

inline constexpr const char* kCoinArrivalTemplate = "CoinArrival";

void RegisterPickupTemplates(engine::Templates& templates);

}  // namespace loftwing::game

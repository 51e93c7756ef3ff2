#pragma once
// Pays the coins a glider takes in flight: on COLLECTIBLE_EARNED by an object on a layer of
// `payMask`, the coin's worth (metres of flight) at the level's income, through the coin manager,
// then COLLECTIBLE_PICKUP with the amount paid for the "+N" that shows it. Coins taken by anything
// else pay nothing.

#include <cstdint>

#include "engine/core/component.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class CollectiblePayer : public engine::Component {
 public:
  static constexpr const char* kCoinReason = "collectible";

  void Awake() override;

  std::uint32_t payMask = 0;

 private:
  void OnCollectibleEarned(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game

#pragma once
// Which upgrade the bot buys next, in one fixed rule (docs/autoplay.md): the cheapest it can
// afford, ties going to the earlier kind in the bar's order (launch, glider, income, height).

#include <cstdint>
#include <optional>
#include <span>

#include "game/framework/events/game_constants.h"

namespace loftwing::app::autoplay {

struct UpgradeOffer {
  game::PowerupType type = game::PowerupType::SlingShot;
  std::int64_t price = 0;
  bool buyable = false;  // unlocked, not disabled for the level, and its button on screen
};

// `offers` in the bar's order; empty when nothing is affordable.
std::optional<game::PowerupType> ChooseUpgrade(std::span<const UpgradeOffer> offers,
                                               std::int64_t balance);

}  // namespace loftwing::app::autoplay

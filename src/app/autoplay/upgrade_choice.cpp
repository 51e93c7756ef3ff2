/*
 * Finds the cheapest affordable offer in one pass over the list.
 */
#include "app/autoplay/upgrade_choice.h"

namespace loftwing::app::autoplay {

std::optional<game::PowerupType> ChooseUpgrade(std::span<const UpgradeOffer> offers,
                                               std::int64_t balance) {
  const UpgradeOffer* best = nullptr;
  for (const UpgradeOffer& offer : offers) {
    if (!offer.buyable || offer.price > balance)
      continue;
    // Strictly less keeps the earlier offer on a tie: prices 50, 30, 30 choose the second.
    if (best == nullptr || offer.price < best->price)
      best = &offer;
  }
  if (best == nullptr)
    return std::nullopt;
  return best->type;
}

}  // namespace loftwing::app::autoplay

// The bot's purchase rule: the cheapest upgrade it can afford, ties to the bar's order.

#include "app/autoplay/upgrade_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace loftwing::app::autoplay {
namespace {

using game::PowerupType;

TEST(AutoplayUpgradeChoiceTest, TakesTheCheapestAffordableBuyableUpgrade) {
  struct Case {
    const char* what;
    std::vector<UpgradeOffer> offers;
    std::int64_t balance;
    std::optional<PowerupType> expected;
  };
  // The balances of 50 fix the edge of the rule: 50 coins buy at 50 but not at 51. In the skip
  // case the Glider at 10 would win on price alone, so an offer that is not buyable must not count
  // towards the minimum, which leaves Height at 40.
  const Case cases[] = {
      {"cheapest",
       {{PowerupType::SlingShot, 62, true}, {PowerupType::Income, 50, true}},
       100,
       PowerupType::Income},
      {"a tie goes to the bar's order",
       {{PowerupType::SlingShot, 50, true}, {PowerupType::Glider, 50, true}},
       50,
       PowerupType::SlingShot},
      {"too dear", {{PowerupType::SlingShot, 51, true}}, 50, std::nullopt},
      {"not buyable is skipped",
       {{PowerupType::Glider, 10, false}, {PowerupType::Height, 40, true}},
       50,
       PowerupType::Height},
      {"nothing on offer", {}, 1000, std::nullopt},
  };
  // An optional equals nullopt only when it is empty, so one comparison covers both a choice and
  // no choice.
  for (const Case& c : cases)
    EXPECT_EQ(ChooseUpgrade(c.offers, c.balance), c.expected) << c.what;
}

}  // namespace
}  // namespace loftwing::app::autoplay

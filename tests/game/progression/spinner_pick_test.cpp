// The wheel's draw and its data: the weighted pick at the slices' edges, the spread of many seeded
// spins, the stop angle, and slice data the wheel refuses.

#include "game/progression/spinner/spinner_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/data/text_file.h"
#include "game/progression/spinner/spinner_prizes_json.h"

namespace loftwing::testing {
namespace {

using game::SpinnerPrizeModel;

std::vector<SpinnerPrizeModel> Chances(const std::vector<float>& chances) {
  std::vector<SpinnerPrizeModel> slices;
  for (float chance : chances) {
    SpinnerPrizeModel slice;
    slice.chance = chance;
    slices.push_back(slice);
  }
  return slices;
}

TEST(SpinnerPickTest, AValueOnASlicesEdgeGoesToTheSliceThatStartsThere) {
  struct Case {
    std::vector<float> chances;
    float r;
    int slice;
  };
  const std::vector<Case> cases = {
      {{1, 1, 2}, 0.0f, 0},
      {{1, 1, 2}, std::nextafter(1.0f, 0.0f), 0},
      {{1, 1, 2}, 1.0f, 1},
      {{1, 1, 2}, 2.0f, 2},
      {{1, 1, 2}, std::nextafter(4.0f, 0.0f), 2},
      // The draw's top end belongs to no slice: the last one that can win takes it.
      {{1, 1, 2}, 4.0f, 2},
      {{2, 0}, 2.0f, 0},
      {{5}, 5.0f, 0},
      // A slice without chance is never picked, even where its empty range sits.
      {{1, 0, 2}, 1.0f, 2},
      {{0, 3}, 0.0f, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::PickSlice(Chances(c.chances), c.r), c.slice)
        << "r = " << c.r << " over " << c.chances.size() << " slices";
  }
  EXPECT_EQ(game::PickSlice(Chances({0, 0}), 0.0f), -1);
}

TEST(SpinnerPickTest, ManySeededSpinsFollowTheShippedChances) {
  const auto text = engine::ReadTextFile(std::filesystem::path(LOFTWING_ASSETS_DIR) /
                                         "Spinner/SpinnerPrizes.json");
  ASSERT_TRUE(text) << text.error();
  const auto slices = game::ParseSpinnerPrizes(text.value(), "shipped", 8);
  ASSERT_TRUE(slices) << slices.error();
  const std::vector<SpinnerPrizeModel>& wheel = slices.value();
  const float total = game::TotalChance(wheel);
  constexpr int kSpins = 40000;
  std::vector<int> wins(wheel.size(), 0);
  engine::Random random(99);
  for (int i = 0; i < kSpins; ++i)
    ++wins[static_cast<std::size_t>(game::PickSlice(wheel, random.Range(0.0f, total)))];
  // Binomial spread over 40 000 spins stays under 0.3 percentage points; 1 point is far outside
  // chance and well inside any fault of weighting (the smallest slice is 3 %).
  for (std::size_t i = 0; i < wheel.size(); ++i) {
    const double share = static_cast<double>(wins[i]) / kSpins;
    EXPECT_NEAR(share, wheel[i].chance / total, 0.01) << "slice " << i;
  }
}

TEST(SpinnerPickTest, TheWheelStopsNearItsSliceAfterTenToFourteenTurns) {
  EXPECT_FLOAT_EQ(game::StopAngle(5, -10, 10), 355.0f + 3600.0f);
  EXPECT_FLOAT_EQ(game::StopAngle(5, 9, 14), 14.0f + 5040.0f);
  EXPECT_FLOAT_EQ(game::StopAngle(0, -1, 10), 359.0f + 3600.0f);
  EXPECT_FLOAT_EQ(game::StopAngle(315, 9, 12), 324.0f + 4320.0f);
}

TEST(SpinnerPrizesJsonTest, SlicesTheWheelCannotUseAreRefusedWithTheirPlace) {
  const std::string good = R"({"type": "money", "count": 5, "angle": 0, "chance": 1})";
  auto wheel = [&good](const std::string& second) {
    return R"({"slices": [)" + good + "," + second + "]}";
  };
  struct Case {
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {wheel(R"({"type": "diamond", "count": 5, "angle": 90, "chance": 1})"),
       "slices[1].type: diamond prizes have no currency"},
      {wheel(R"({"type": "gem", "count": 5, "angle": 90, "chance": 1})"), "slices[1].type"},
      {wheel(R"({"type": "money", "count": 0, "angle": 90, "chance": 1})"), "slices[1].count"},
      {wheel(R"({"type": "money", "count": 5, "angle": 360, "chance": 1})"), "slices[1].angle"},
      {wheel(R"({"type": "money", "count": 5, "angle": -1, "chance": 1})"), "slices[1].angle"},
      {wheel(R"({"type": "money", "count": 5, "angle": 90, "chance": -0.5})"), "slices[1].chance"},
      // Beyond a float: JSON has no infinity, so this is the nearest a file comes to one.
      {wheel(R"({"type": "money", "count": 5, "angle": 90, "chance": 1e39})"), "slices[1].chance"},
      {R"({"slices": [{"type": "money", "count": 5, "angle": 0, "chance": 3e38},
                      {"type": "money", "count": 5, "angle": 90, "chance": 3e38}]})",
       "chances overflow"},
      {wheel(R"({"type": "money", "count": 5, "angle": 90})"), "slices[1].chance: missing"},
      {R"({"slices": [{"type": "money", "count": 5, "angle": 0, "chance": 0}]})",
       "slices: no slice has a positive chance"},
      {R"({"slices": []})", "slices: expected an array of 1 to 3 items"},
      {R"({"slices": [)" + good + "," + good + "," + good + "," + good + "]}",
       "slices: expected an array of 1 to 3 items, got 4"},
      {"{\"slices\": [", "prizes.json"},
  };
  for (const Case& c : cases) {
    const auto read = game::ParseSpinnerPrizes(c.text, "prizes.json", 3);
    ASSERT_FALSE(read) << c.text;
    EXPECT_NE(read.error().find(c.reason), std::string::npos) << read.error();
    EXPECT_EQ(read.error().rfind("prizes.json", 0), 0u) << read.error();
  }
  const auto fine = game::ParseSpinnerPrizes(wheel(R"({"type": "heart", "count": 2, "angle": 180,
                                                      "chance": 0})"),
                                             "prizes.json", 3);
  ASSERT_TRUE(fine) << fine.error();
  EXPECT_EQ(fine.value()[1].pType, SpinnerPrizeModel::PrizeType::heart);
  EXPECT_EQ(fine.value()[1].angle, 180);
}

}  // namespace
}  // namespace loftwing::testing

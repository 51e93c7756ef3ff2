/*
 * Checks powerup prices, income multipliers and coin rounding as plain functions, then the powerup
 * manager inside a running game. The function tests build a model with At and pass the game level
 * separately. The manager tests call StartGame first, buy through the fixture, and read the
 * counts, stages, prices and events that result; some then relaunch or write a save file by hand
 * to see what loading keeps. Launch and glider prices follow the per-level count and the game
 * level, while income prices follow the lifetime level alone.
 */
#include "game/progression/powerup_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/data/text_file.h"
#include "game/progression/coin_amount.h"
#include "progression_scene.h"

namespace loftwing::testing {
namespace {

using game::PowerupManager;
using game::PowerupModel;
using game::PowerupType;

// Prices and rewards stop at this value when the exact result would not fit.
constexpr std::int64_t kMaxCoins = std::numeric_limits<std::int64_t>::max();

// Sets the lifetime and the per-level count alike, so a caller need not know which of the two a
// powerup type is priced by.
PowerupModel At(PowerupType type, int count) {
  PowerupModel model;
  model.type = type;
  model.level = count;
  model.localLevel = count;
  return model;
}

// Records the powerup events in the order they arrive.
struct EventLog {
  std::vector<std::string> seen;
  void StageUp(const game::EventParam& param) { Add("STAGE_UP", param); }
  void Set(const game::EventParam& param) { Add("SET", param); }
  void Add(const std::string& name, const game::EventParam& param) {
    // The cast gives null for a missing model or one of another class, and such an event is
    // recorded with a dash instead of a count.
    const auto* model = dynamic_cast<const PowerupModel*>(param.model);
    seen.push_back(name + " " + (model != nullptr ? std::to_string(model->localLevel) : "-"));
  }
  void Listen() {
    // Both subscriptions hold the address of this object, so it must not be copied or moved once
    // Listen has run.
    stageUps = game::EventManager::Subscribe(PowerupManager::Events::POWERUP_STAGE_UP,
                                             {this, &EventLog::StageUp});
    sets =
        game::EventManager::Subscribe(PowerupManager::Events::POWERUP_SET, {this, &EventLog::Set});
  }
  game::EventSubscription stageUps;
  game::EventSubscription sets;
};

TEST(PowerupPrices, MatchTheTablesOfThePriceRule) {
  struct Row {
    PowerupType type;
    int currLevel;
    std::vector<std::int64_t> prices;  // for counting levels 1, 2, 3...
  };
  // The first row matches 50 times 1.25 per count, rounded: 62.5 gives 62, 78.125 gives 78. The
  // second matches 1.3 per count from the whole number 188: 188 * 1.69 is 317.72, so 318. Income
  // grows by 1.5, and its third price, 112.5, rounds to the even 112.
  const Row rows[] = {
      {PowerupType::SlingShot, 1, {50, 62, 78, 98, 122, 153, 191, 238, 298, 373}},
      {PowerupType::SlingShot, 2, {188, 244, 318, 413, 537, 698, 907, 1180, 1534, 1994}},
      {PowerupType::Glider, 2, {188, 244, 318, 413, 537, 698, 907, 1180, 1534, 1994}},
      {PowerupType::Income, 1, {50, 75, 112, 169, 253, 380, 570, 854}},
      {PowerupType::Income, 9, {50, 75, 112, 169, 253, 380, 570, 854}},  // lifetime level only
      {PowerupType::Height, 1, {50, 62, 78, 98, 122}},
  };
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.prices.size(); ++i) {
      EXPECT_EQ(
          PowerupManager::GetUpgradePrice(At(row.type, static_cast<int>(i) + 1), row.currLevel),
          row.prices[i])
          << game::Name(row.type) << " at level " << row.currLevel << ", count " << i + 1;
    }
  }
}

TEST(PowerupPrices, IncomeMultiplierDoublesEveryFiveIncomeLevelsAndEveryGameLevel) {
  // Added up in single precision: 1.1 is 1.10000002, 2.2 is 2.20000005 and so on.
  const float firstFactor[] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 2.0f, 2.2f, 2.4f,
                               2.6f, 2.8f, 4.0f, 4.4f, 4.8f, 5.2f, 5.6f, 8.0f};
  // The table follows a tenth per step within a group of five, doubled for each full group before
  // it. Level 7 is the second step of the second group: 1.1 * 2 = 2.2. Level 16 opens the fourth
  // group: 2 * 2 * 2 = 8.
  for (int level = 1; level <= 16; ++level) {
    EXPECT_FLOAT_EQ(PowerupManager::GetIncomeMultiplier(At(PowerupType::Income, level), 1),
                    firstFactor[level - 1])
        << "income level " << level;
  }
  // Compared exactly, because a tiny difference in this factor decides how the 55 m reward below
  // rounds.
  EXPECT_EQ(PowerupManager::GetIncomeMultiplier(At(PowerupType::Income, 2), 1), 1.0f + 0.1f);
  // Income level 6 gives 2, and game level 3 doubles that twice, which makes 8.
  EXPECT_EQ(PowerupManager::GetIncomeMultiplier(At(PowerupType::Income, 6), 3), 8.0f);
  // A 55 m flight at 1.10000002 is 60.5 in single precision, and halves go to even.
  const float multiplier = PowerupManager::GetIncomeMultiplier(At(PowerupType::Income, 2), 1);
  EXPECT_EQ(game::ToCoinAmount(multiplier * 55.0f), 60);
}

TEST(PowerupPrices, FarLevelsSaturateInsteadOfWrapping) {
  // Level 15 is the first whose launch price no longer fits in 32 bits.
  const std::int64_t level15 = PowerupManager::GetUpgradePrice(At(PowerupType::SlingShot, 1), 15);
  EXPECT_GT(level15, std::numeric_limits<std::int32_t>::max());
  // The price lies between the 32-bit and the 64-bit limit, which shows that it is held at full
  // width and has not simply been clamped.
  EXPECT_LT(level15, kMaxCoins);
  EXPECT_EQ(PowerupManager::GetUpgradePrice(At(PowerupType::SlingShot, 1), 40), kMaxCoins);
  EXPECT_EQ(PowerupManager::GetUpgradePrice(At(PowerupType::Glider, 7), 400), kMaxCoins);
  EXPECT_EQ(PowerupManager::GetUpgradePrice(At(PowerupType::Income, 5000), 1), kMaxCoins);
  // Count and game level rise together here. A price that wrapped round would come out lower than
  // the one before it, so checking that it never falls covers the whole way up to saturation.
  for (PowerupType type : {PowerupType::SlingShot, PowerupType::Income, PowerupType::Height}) {
    std::int64_t previous = 0;
    for (int level = 1; level <= 200; ++level) {
      const std::int64_t price = PowerupManager::GetUpgradePrice(At(type, level), level);
      EXPECT_GE(price, previous) << game::Name(type) << " " << level;
      previous = price;
    }
  }

  // On level 40 a flight's reward still fits; far beyond it saturates.
  const float level40 = PowerupManager::GetIncomeMultiplier(At(PowerupType::Income, 16), 40);
  // Income level 16 gives 8, and 39 doublings for game level 40 make 2 to the power of 42. Times
  // 812.5 that is 3573412790272000, which single precision holds exactly.
  EXPECT_EQ(level40, std::ldexp(8.0f, 39));
  EXPECT_EQ(game::ToCoinAmount(level40 * 812.5f), 3573412790272000);
  // Far beyond, and at the highest income level, the multiplier stays the largest float.
  for (const auto& [incomeLevel, gameLevel] : {std::pair(16, 5000), std::pair(100000, 1)}) {
    const float farAway =
        PowerupManager::GetIncomeMultiplier(At(PowerupType::Income, incomeLevel), gameLevel);
    EXPECT_EQ(farAway, std::numeric_limits<float>::max());
    // The largest float times 812.5 overflows to infinity in single precision, and ToCoinAmount
    // turns that into the top of the coin range.
    EXPECT_EQ(game::ToCoinAmount(farAway * 812.5f), kMaxCoins);
  }
}

TEST(CoinAmounts, RoundHalvesToEvenOrTruncateAndNeverWrap) {
  // 62.5 goes down and 187.5 goes up, since the even neighbour wins in both cases.
  EXPECT_EQ(game::ToCoinAmount(62.5), 62);
  EXPECT_EQ(game::ToCoinAmount(187.5), 188);
  EXPECT_EQ(game::ToCoinAmount(187.9, game::CoinRounding::Truncate), 187);
  EXPECT_EQ(game::ToCoinAmount(std::nan("")), 0);
  // Just above the 64-bit limit of about 9.22e18, where a plain cast from double would be
  // undefined.
  EXPECT_EQ(game::ToCoinAmount(9.3e18), kMaxCoins);
  EXPECT_EQ(game::ToCoinAmount(std::numeric_limits<double>::infinity()), kMaxCoins);
  EXPECT_EQ(game::ToCoinAmount(-1e30), std::numeric_limits<std::int64_t>::lowest());
}

class PowerupManagerTest : public ProgressionTest {};

TEST_F(PowerupManagerTest, ANewPlayerKeepsTheConfiguredPowerupsAndPaysTheFirstPrices) {
  StartGame();
  EXPECT_TRUE(log().Contains("[PowerupManager] Cannot find save file. Setting initial values..."));
  EXPECT_FALSE(log().Contains("Found save file."));
  ASSERT_EQ(powerups->GetModels().size(), 4u);
  EXPECT_EQ(powerups->GetModels()[0].title, "Launch");
  // levelIndex counts from zero, while prices are asked for by a level number that starts at one.
  powerups->UpdatePowerupModelsForLevel(levels->levelIndex + 1);
  for (const PowerupModel& model : powerups->GetModels())
    EXPECT_EQ(model.priceInCoins, 50) << model.title;
}

TEST_F(PowerupManagerTest, FivePurchasesCompleteAStageBeforeTheSetEvent) {
  StartGame();
  EventLog events;
  // Listening starts after StartGame, so the log holds purchases and nothing from loading.
  events.Listen();
  PowerupModel& launch = model(PowerupType::SlingShot);
  EXPECT_EQ(launch.TierLevel(), 1);
  Buy(PowerupType::SlingShot);
  EXPECT_EQ(launch.priceInCoins, 62);
  // Counts 2 to 5 stay in the first stage. The tier runs from 1 to 5 within a stage, so the last
  // of them shows tier 5 and still no added part.
  Buy(PowerupType::SlingShot, 3);
  EXPECT_EQ(launch.TierLevel(), 5);
  EXPECT_EQ(launch.UpgradeStage(), 0);
  EXPECT_EQ(launch.addedPartCount, 0);

  // The fifth purchase takes the count from 5 to 6, which is tier 1 of stage 1. The price is the
  // sixth in the level 1 table, 153.
  Buy(PowerupType::SlingShot);
  EXPECT_EQ(launch.level, 6);
  EXPECT_EQ(launch.localLevel, 6);
  EXPECT_EQ(launch.TierLevel(), 1);
  EXPECT_EQ(launch.UpgradeStage(), 1);
  EXPECT_EQ(launch.addedPartCount, 1);
  EXPECT_EQ(launch.priceInCoins, 153);
  // Handlers see the raised count already: the stage event carries 6, and the set event for the
  // same purchase follows it.
  EXPECT_THAT(events.seen,
              ::testing::ElementsAre("SET 2", "SET 3", "SET 4", "SET 5", "STAGE_UP 6", "SET 6"));

  // Income counts its lifetime level and leaves the per-level count alone.
  Buy(PowerupType::Income, 5);
  EXPECT_EQ(model(PowerupType::Income).level, 6);
  EXPECT_EQ(model(PowerupType::Income).localLevel, 1);
  EXPECT_EQ(model(PowerupType::Income).addedPartCount, 1);
  // The sixth income price, picked by the lifetime level of 6 although the per-level count is
  // still 1.
  EXPECT_EQ(model(PowerupType::Income).priceInCoins, 380);
}

TEST_F(PowerupManagerTest, ANewLevelResetsTheLaunchAndGliderCountsAndRaisesTheirPrices) {
  StartGame();
  Buy(PowerupType::SlingShot, 6);
  Buy(PowerupType::Glider, 2);
  Buy(PowerupType::Income, 2);
  levels->LevelCompleted();
  // What the powerup bar does on LEVEL_UPDATED.
  powerups->ResetPowerupValuesForNewLevel();
  powerups->UpdatePowerupModelsForLevel(levels->levelIndex + 1);

  for (PowerupType type : {PowerupType::SlingShot, PowerupType::Glider}) {
    EXPECT_EQ(model(type).localLevel, 1) << game::Name(type);
    EXPECT_EQ(model(type).addedPartCount, 0);
    EXPECT_EQ(model(type).priceInCoins, 188);
    EXPECT_FALSE(model(type).disabledForLevel);
  }
  // Six purchases on top of the starting 1. The lifetime level outlasts the reset, which touches
  // only the per-level values.
  EXPECT_EQ(model(PowerupType::SlingShot).level, 7);
  EXPECT_EQ(model(PowerupType::Income).level, 3);
  EXPECT_EQ(model(PowerupType::Income).priceInCoins, 112);
}

TEST_F(PowerupManagerTest, TheSectionListsEveryRecordAndComesBackWithTheConfiguredThemes) {
  StartGame();
  Buy(PowerupType::Glider, 2);
  Buy(PowerupType::Income);
  // Compares the exact text, so the order of records and fields counts too. Each record is keyed
  // by its title, and the theme is written as null, which is why it has to come from the
  // configured models on loading.
  EXPECT_EQ(
      powerups->Save().json().dump(),
      R"({"Launch":{"title":"Launch","type":0,"unlocked":true,"level":1,"localLevel":1,)"
      R"("priceInCoins":50,"disabledForLevel":false,"containerColor":null,"addedPartCount":0},)"
      R"("Glider":{"title":"Glider","type":1,"unlocked":true,"level":3,"localLevel":3,)"
      R"("priceInCoins":78,"disabledForLevel":false,"containerColor":null,"addedPartCount":0},)"
      R"("Income":{"title":"Income","type":2,"unlocked":true,"level":2,"localLevel":1,)"
      R"("priceInCoins":75,"disabledForLevel":false,"containerColor":null,"addedPartCount":0},)"
      R"("Height":{"title":"Height","type":3,"unlocked":true,"level":1,"localLevel":1,)"
      R"("priceInCoins":50,"disabledForLevel":false,"containerColor":null,"addedPartCount":0}})");

  Relaunch();
  StartGame();
  EXPECT_TRUE(log().Contains("[PowerupManager] Saved object received"));
  EXPECT_TRUE(log().Contains("--------->Glider"));
  EXPECT_TRUE(log().Contains("[PowerupManager] Found save file."));
  EXPECT_EQ(model(PowerupType::Glider).localLevel, 3);
  EXPECT_EQ(model(PowerupType::Glider).priceInCoins, 78);
  EXPECT_EQ(model(PowerupType::Income).level, 2);
  // The save held null for the theme, so this green can only come from the configured list.
  EXPECT_EQ(model(PowerupType::Income).containerColor.containerColor, game::ContainerColors::Green);
}

TEST_F(PowerupManagerTest, UnreadableFieldsKeepTheirConfiguredValuesWithAWarning) {
  // Written before StartGame, so that the very first load meets these records.
  std::ofstream(dataFolder() / "save.json") << R"({"powerup_manager":{)"
                                               R"("Launch":{"title":"Launch","level":-5,)"
                                               R"("localLevel":"three","addedPartCount":4},)"
                                               R"("Glider":7,)"
                                               R"("Income":{"type":9,"level":2.0},)"
                                               R"("Height":{"title":"Height","level":4},)"
                                               R"("Retired":{"title":"Retired","level":9}}})";
  std::vector<PowerupModel> configured = ShippedPowerups();
  // A configured level other than the default of 1 shows that a rejected field falls back to the
  // configured value and not to a default.
  configured[0].level = 2;
  StartGame(configured);
  // A level of -5 would give a stage of -1; a stage not yet reached is not counted.
  EXPECT_EQ(model(PowerupType::SlingShot).level, 2);
  EXPECT_EQ(model(PowerupType::SlingShot).localLevel, 1);
  EXPECT_EQ(model(PowerupType::SlingShot).UpgradeStage(), 0);
  EXPECT_EQ(model(PowerupType::SlingShot).addedPartCount, 0);
  // A bare number in place of a record is skipped as a whole.
  EXPECT_EQ(model(PowerupType::Glider).level, 1);
  // A whole number written as 2.0 is still 2, and the rest of the record loads.
  EXPECT_EQ(model(PowerupType::Income).type, PowerupType::Income);
  // This record has no title, so it must have been matched by its key.
  EXPECT_EQ(model(PowerupType::Income).level, 2);
  // Fields a record lacks keep their configured values.
  EXPECT_EQ(model(PowerupType::Height).level, 4);
  EXPECT_EQ(model(PowerupType::Height).type, PowerupType::Height);
  EXPECT_TRUE(model(PowerupType::Height).unlocked);
  for (const char* field :
       {"Launch.level", "Launch.localLevel", "Launch.addedPartCount", "Income.type"}) {
    EXPECT_EQ(log().Count(std::string("Ignoring powerup_manager.") + field + " ="), 1u) << field;
  }
  // Launch, Income and Height are read as records. Glider is not an object, and Retired has no
  // configured powerup, so neither is listed or added.
  EXPECT_EQ(log().Count("--------->"), 3u);
  EXPECT_EQ(powerups->GetModels().size(), 4u);
}

TEST_F(PowerupManagerTest, SaturatedPricesAreStoredAndSavedWhole) {
  StartGame();
  // Prices follow totalLevelIndex: index 39 is level 40, where launch and glider prices saturate,
  // although the levelIndex passed below is unchanged. Income ignores the game level and stays at
  // 50.
  levels->totalLevelIndex = 39;
  powerups->UpdatePowerupModelsForLevel(levels->levelIndex + 1);
  EXPECT_EQ(model(PowerupType::SlingShot).priceInCoins, kMaxCoins);
  EXPECT_EQ(model(PowerupType::Glider).priceInCoins, kMaxCoins);
  EXPECT_EQ(model(PowerupType::Income).priceInCoins, 50);
  // Pausing makes the game write its save file, which the test then reads back.
  runtime().SetPaused(true);
  const auto file = engine::ReadTextFile(dataFolder() / "save.json");
  ASSERT_TRUE(file);
  // Searches the raw text, because a detour through double would turn this number into
  // 9223372036854775808.
  EXPECT_NE(file.value().find(R"("priceInCoins":9223372036854775807)"), std::string::npos);
}

TEST_F(PowerupManagerTest, AMissingKindWarnsAndGivesNothing) {
  std::vector<PowerupModel> configured = ShippedPowerups();
  // Height is the last of the shipped powerups, so this drops that kind.
  configured.pop_back();
  StartGame(configured);
  // Clears the start-up messages so that the one line left comes from the lookup.
  log().Clear();
  EXPECT_EQ(powerups->GetModel(PowerupType::Height), nullptr);
  ASSERT_EQ(log().lines().size(), 1u);
  EXPECT_EQ(log().lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log().lines()[0].message, "[PowerupManager] PowerupModel not found for type: Height");
}

}  // namespace
}  // namespace loftwing::testing

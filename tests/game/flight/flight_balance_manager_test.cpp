/*
 * Exercises the flight balance values in a headless game scene: the defaults when nothing is
 * saved, the write to save.json and its reload, sections with missing or bad entries, and the
 * snapping of slider input. Tests that plant a save file do so before StartGame, since the values
 * are expected to be in place once its single frame has run. Setters then change the live manager,
 * and pausing the runtime brings the values to disk.
 */
#include "game/flight/flight_balance_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "game/framework/save/save_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::FlightBalanceManager;
using game::FlightSetting;

class FlightBalanceTest : public HeadlessTest {
 protected:
  // Creates the save manager ahead of the balance manager, then runs one frame before handing out
  // the instance. A test that relaunches calls this again and must use the new reference.
  FlightBalanceManager& StartGame() {
    runtime().scenes().Register("Game", [](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("FlightBalanceManager").AddComponent<FlightBalanceManager>();
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    return *FlightBalanceManager::Instance();
  }
  std::string Section() const {
    auto text = engine::ReadTextFile(dataFolder() / "save.json");
    return text ? text.value() : "<none>";
  }
};

TEST_F(FlightBalanceTest, WithoutASectionTheDefaultsApplyWithOneLine) {
  FlightBalanceManager& balance = StartGame();
  // One line stands for the whole missing section, not one line for each value.
  EXPECT_EQ(log().Count("[FlightBalanceManager] No saved values found, using defaults."), 1u);
  EXPECT_FALSE(balance.UseCustomFlightSettings());
  EXPECT_EQ(balance.Mass(), 2.5f);
  EXPECT_EQ(balance.Drag(), 0.0f);
  EXPECT_EQ(balance.LaunchForce(), 50);
  EXPECT_EQ(balance.LiftCoefficient(), 15.5f);
  EXPECT_EQ(balance.MaxLiftForce(), 100.0f);
  EXPECT_EQ(balance.StallAngle(), 25);
  EXPECT_EQ(balance.PitchTurningSpeed(), 71);
  EXPECT_EQ(balance.PitchSmoothingFactor(), 25.0f);
  EXPECT_EQ(balance.RollTurningSpeed(), 71);
  EXPECT_EQ(balance.RollSmoothingFactor(), 10.0f);
}

TEST_F(FlightBalanceTest, EditedValuesAreSavedUnderTheirKeysAndComeBack) {
  FlightBalanceManager& balance = StartGame();
  // The slider path snaps: 3.26 doubled is 6.52, which rounds to 7 and is stored as 3.5.
  balance.SetFromSlider(FlightSetting::Mass, 3.26f);
  balance.SetFromSlider(FlightSetting::Drag, 0.125f);
  balance.SetFromSlider(FlightSetting::StallAngle, 25.5f);
  // These setters store the value as given: 0.1 stays 0.1, while the slider snaps this setting,
  // taking 10.8 to 11.
  balance.PitchTurningSpeed(80);
  balance.RollSmoothingFactor(0.1f);
  runtime().SetPaused(true);
  // The exact text also pins the order of the keys, the version entry in front, and that angles
  // and turning speeds are written as integers while 25 and 100 as floats keep their ".0".
  EXPECT_EQ(
      Section(),
      R"({"format_version":1,"flight_balance_manager":{"mass":3.5,"drag":0.12,"launch_force":50,)"
      R"("lift_coefficient":15.5,"max_lift_force":100.0,"stall_angle":26,)"
      R"("pitch_turning_speed":80,"pitch_smoothing_factor":25.0,"roll_turning_speed":71,)"
      R"("roll_smoothing_factor":0.1}})");

  Relaunch();
  FlightBalanceManager& loaded = StartGame();
  EXPECT_TRUE(log().Contains("[FlightBalanceManager] Saved object received"));
  EXPECT_EQ(loaded.Mass(), 3.5f);
  EXPECT_EQ(loaded.Drag(), 0.12f);
  EXPECT_EQ(loaded.StallAngle(), 26);
  EXPECT_EQ(loaded.PitchTurningSpeed(), 80);
  EXPECT_EQ(loaded.RollSmoothingFactor(), 0.1f);
}

TEST_F(FlightBalanceTest, KeysMissingFromAPresentSectionReadAsZero) {
  // The temporary stream closes at the end of this statement, so the file is complete before
  // StartGame reads it.
  std::ofstream(dataFolder() / "save.json") << R"({"flight_balance_manager":{"mass":4.0}})";
  FlightBalanceManager& balance = StartGame();
  EXPECT_FALSE(log().Contains("No saved values found"));
  EXPECT_EQ(balance.Mass(), 4.0f);
  // The default would be 50: a section that is present is not filled up from the defaults.
  EXPECT_EQ(balance.LaunchForce(), 0);
  EXPECT_EQ(balance.RollSmoothingFactor(), 0.0f);
}

TEST_F(FlightBalanceTest, ValuesOutsideTheirSliderRangesTakeTheirDefaults) {
  // Six entries are refused, by overflow, sign, type, range or a fraction in an integer setting;
  // the other four are accepted and must come through unchanged.
  std::ofstream(dataFolder() / "save.json")
      << R"({"flight_balance_manager":{"mass":1e39,"drag":0.5,"launch_force":-20,)"
         R"("lift_coefficient":"15.5","max_lift_force":150.0,"stall_angle":500,)"
         R"("pitch_turning_speed":80.0,"pitch_smoothing_factor":-0.5,"roll_turning_speed":71.5,)"
         R"("roll_smoothing_factor":100}})";
  FlightBalanceManager& balance = StartGame();
  EXPECT_EQ(balance.Mass(), 2.5f);  // 1e39 is past the float range: infinity
  EXPECT_EQ(balance.Drag(), 0.5f);
  EXPECT_EQ(balance.LaunchForce(), 50);
  // The refused string spells the same number as the default, so only the log line checked below
  // shows that it was not used.
  EXPECT_EQ(balance.LiftCoefficient(), 15.5f);
  EXPECT_EQ(balance.MaxLiftForce(), 150.0f);
  EXPECT_EQ(balance.StallAngle(), 25);
  // 80.0 has no fraction and passes for an integer setting, while 71.5 below is refused and gives
  // 71.
  EXPECT_EQ(balance.PitchTurningSpeed(), 80);
  EXPECT_EQ(balance.PitchSmoothingFactor(), 25.0f);
  EXPECT_EQ(balance.RollTurningSpeed(), 71);
  EXPECT_EQ(balance.RollSmoothingFactor(), 100.0f);
  for (const char* key : {"mass", "launch_force", "lift_coefficient", "stall_angle",
                          "pitch_smoothing_factor", "roll_turning_speed"}) {
    EXPECT_EQ(log().Count(std::string("Ignoring flight_balance_manager.") + key + " ="), 1u) << key;
  }
  // The total shows that the four accepted entries log nothing.
  EXPECT_EQ(log().Count("Ignoring flight_balance_manager."), 6u);
}

TEST_F(FlightBalanceTest, SlidersSnapHalvesToEvenAndStoreTheSnappedValue) {
  FlightBalanceManager& balance = StartGame();
  struct Case {
    FlightSetting setting;
    float slider;
    float stored;
  };
  // The cases run in order on one manager, so a later case overwrites an earlier one of the same
  // setting. Halves go to the even neighbour: 24.5 gives 24 but 25.5 gives 26.
  const Case cases[] = {
      {FlightSetting::Mass, 3.26f, 3.5f},
      {FlightSetting::Mass, 3.24f, 3.0f},
      {FlightSetting::Mass, 3.25f, 3.0f},  // 6.5 after doubling rounds to 6
      {FlightSetting::Mass, 3.75f, 4.0f},
      {FlightSetting::Mass, 25.0f, 20.0f},  // the slider's range
      {FlightSetting::Drag, 0.125f, 0.12f},
      {FlightSetting::Drag, 0.5f, 0.5f},
      {FlightSetting::LaunchForce, 62.5f, 62.0f},
      {FlightSetting::LiftCoefficient, 15.75f, 16.0f},
      {FlightSetting::MaxLiftForce, 99.5f, 100.0f},
      {FlightSetting::MaxLiftForce, 0.0f, 1.0f},
      {FlightSetting::StallAngle, 24.5f, 24.0f},
      {FlightSetting::StallAngle, 25.5f, 26.0f},
      {FlightSetting::PitchTurningSpeed, 70.5f, 70.0f},
      {FlightSetting::PitchSmoothingFactor, 10.25f, 10.0f},
      {FlightSetting::RollTurningSpeed, 71.5f, 72.0f},
      {FlightSetting::RollSmoothingFactor, 10.8f, 11.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("setting " + std::to_string(static_cast<int>(c.setting)) + " at " +
                 std::to_string(c.slider));
    EXPECT_EQ(balance.SetFromSlider(c.setting, c.slider), c.stored);
    EXPECT_EQ(balance.Get(c.setting), c.stored);
  }
  // The typed getters return what the last case of each setting left behind.
  EXPECT_EQ(balance.StallAngle(), 26);
  EXPECT_EQ(balance.RollTurningSpeed(), 72);
}

}  // namespace
}  // namespace loftwing::testing

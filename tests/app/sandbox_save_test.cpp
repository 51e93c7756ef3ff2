/*
 * Writes a save file with level and power-up progress, plays the sandbox scene for 300 frames and
 * relaunches so that the file is saved again. Both sections must come back character for
 * character, next to what the sandbox itself saves.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/scene_assembly.h"
#include "engine/core/scene.h"
#include "engine/data/text_file.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using SandboxSaveTest = HeadlessTest;

// The sandbox registers none of the progress managers; a run of it must not erase their sections.
TEST_F(SandboxSaveTest, ARunWithoutTheProgressManagersLeavesTheirProgressInTheFile) {
  // Compared as text later on, so the order of the keys and the lack of spaces matter.
  const std::string levels =
      R"("level_manager":{"level_index_total":12,"level_index":12,"level_index_multiplier":0,)"
      R"("max_level_count":20})";
  const std::string powerups =
      R"("powerup_manager":{"Launch":{"title":"Launch","type":0,"unlocked":true,"level":9,)"
      R"("localLevel":3,"priceInCoins":78,"disabledForLevel":false,"containerColor":null,)"
      R"("addedPartCount":0}})";
  std::ofstream(dataFolder() / "save.json") << "{" + levels + "," + powerups + "}";
  app::ServicesOptions services;
  services.consentPreset = game::ConsentAnswer::Accepted;
  app::ApplyServicesPresets(runtime().preferences(), services);
  app::RegisterScenes(runtime(), "sandbox", services);
  runtime().scenes().LoadScene(app::kBootSceneName);
  RunFrames(300);
  ASSERT_EQ(runtime().scenes().activeScene()->name(), "sandbox");
  Relaunch();  // quitting writes the file

  const auto file = engine::ReadTextFile(dataFolder() / "save.json");
  ASSERT_TRUE(file);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix: the
  // version first, then both sections unchanged.
  EXPECT_EQ(file.value().rfind(R"({"format_version":1,)" + levels + "," + powerups + ",", 0), 0u)
      << file.value();
  EXPECT_NE(file.value().find("\"sound_manager\":{"), std::string::npos);
}

}  // namespace
}  // namespace loftwing::testing

// Runs the game binary as a player or a bug report would, with a scripted launch.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

class CommandLineRunTest : public HeadlessTest {
 protected:
  // Runs the game headless; returns its exit status.
  int Run(const std::string& arguments) {
    const std::string command = std::string(LOFTWING_GAME_BINARY) + " --headless " + arguments +
                                " > " + (dataFolder() / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dataFolder() / name;
    std::ofstream(path) << text;
    return path;
  }
  int LastFlightDistance(const std::filesystem::path& folder) {
    std::ifstream file(folder / "save.json");
    return nlohmann::json::parse(file)["game_stats_manager"]["last_flight_distance"].get<int>();
  }
  std::string Output() {
    std::ifstream file(dataFolder() / "out.txt");
    return std::string((std::istreambuf_iterator<char>(file)), {});
  }
};

TEST_F(CommandLineRunTest, AScriptedLaunchReplaysToTheSameDistance) {
  // Positions from the level's layout report: tap to fly, then pull the glider to the bottom.
  // After the splash, the level takes input from frame 235.
  std::string script = "# tap to fly, pull back, let go\n250 down 0.5 0.771\n251 up 0.5 0.771\n";
  script += "280 down 0.5 0.567\n";
  for (int i = 1; i <= 20; ++i)
    script += std::to_string(280 + i) + " move 0.5 " + std::to_string(0.567 + 0.018 * i) + "\n";
  script += "301 up 0.5 0.927\n";
  const std::filesystem::path file = Write("launch.txt", script);
  int distances[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    const std::filesystem::path folder = dataFolder() / ("run" + std::to_string(run));
    ASSERT_EQ(Run("--seed 7 --frames 1100 --consent accept --input-script " + file.string() +
                  " --data-dir " + folder.string()),
              0)
        << Output();
    distances[run] = LastFlightDistance(folder);
  }
  EXPECT_GT(distances[0], 0);
  EXPECT_EQ(distances[0], distances[1]);
}

TEST_F(CommandLineRunTest, AMalformedScriptIsRefusedBeforeTheFirstFrame) {
  const std::filesystem::path file = Write("broken.txt", "10 down 0.5 0.5\n11 fly 0.5 0.5\n");
  EXPECT_NE(Run("--frames 5 --input-script " + file.string() + " --data-dir " +
                (dataFolder() / "run").string()),
            0);
  EXPECT_NE(Output().find("broken.txt: line 2: unknown event \"fly\""), std::string::npos)
      << Output();
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "run" / "save.json"));
}

}  // namespace
}  // namespace loftwing::testing

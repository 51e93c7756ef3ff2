// The bot through the game binary, headless (a fixed frame time) and seeded: the same lines on
// every fresh data folder, and a run cut short goes on from its save.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

class AutoplayRunTest : public HeadlessTest {
 protected:
  // The attempt lines the bot printed (the summary apart); the run must end well.
  std::vector<std::string> Play(const std::string& folder, int attempts) {
    const std::filesystem::path data = dataFolder() / folder;
    const std::filesystem::path out = dataFolder() / (folder + ".out");
    const std::string command = std::string(LOFTWING_GAME_BINARY) +
                                " --headless --seed 7 --consent accept --autoplay " +
                                std::to_string(attempts) + " --data-dir " + data.string() + " > " +
                                out.string() + " 2> " + (dataFolder() / "log.txt").string();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream file(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
      if (line.rfind("summary ", 0) == 0)
        summary_ = line;
      else
        lines.push_back(line);
    }
    return lines;
  }

  std::string summary_;
};

TEST_F(AutoplayRunTest, PrintsTheSameAttemptsOnEveryFreshFolder) {
  const std::vector<std::string> first = Play("first", 3);
  ASSERT_EQ(first.size(), 3u);
  const std::regex line(
      "attempt=[0-9]+ level=[0-9]+ result=(completed|failed) distance=[0-9]+ coins=-?[0-9]+ "
      "spent=[0-9]+");
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_TRUE(std::regex_match(first[i], line)) << first[i];
    EXPECT_EQ(first[i].rfind("attempt=" + std::to_string(i + 1) + " level=", 0), 0u) << first[i];
  }
  EXPECT_EQ(first[0].rfind("attempt=1 level=1 ", 0), 0u) << first[0];
  EXPECT_EQ(summary_.rfind("summary attempts=3 ", 0), 0u) << summary_;
  // A first flight of the first level goes somewhere.
  EXPECT_EQ(first[0].find("distance=0 "), std::string::npos) << first[0];
  EXPECT_EQ(Play("second", 3), first);
}

TEST_F(AutoplayRunTest, ARunCutShortGoesOnFromItsSave) {
  const std::vector<std::string> cut = Play("cut", 2);
  ASSERT_EQ(cut.size(), 2u);
  const std::vector<std::string> rest = Play("cut", 1);
  ASSERT_EQ(rest.size(), 1u);
  // The numbering and the level go on from the saved run (a restarted run's random source starts
  // again from the seed, so its flight may differ from an uncut run's third one).
  const std::regex numbered("attempt=([0-9]+) level=([0-9]+) result=(completed|failed) .*");
  std::smatch second;
  std::smatch third;
  ASSERT_TRUE(std::regex_match(cut[1], second, numbered)) << cut[1];
  ASSERT_TRUE(std::regex_match(rest[0], third, numbered)) << rest[0];
  EXPECT_EQ(third[1], "3");
  const int secondLevel = std::stoi(second[2]) + (second[3] == "completed" ? 1 : 0);
  EXPECT_EQ(std::stoi(third[2]), secondLevel) << cut[1] << " then " << rest[0];
  EXPECT_EQ(summary_.rfind("summary attempts=1 ", 0), 0u) << summary_;
}

}  // namespace
}  // namespace loftwing::testing

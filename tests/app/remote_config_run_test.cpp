// The game against remote configuration servers that never finish their answer, run as a player
// would run it: each run starts, plays and quits as always, within the request's deadline plus a
// second, and its memory stays bounded whatever the server sends.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game_process.h"
#include "support/headless_test.h"
#include "support/https_test_server.h"

namespace loftwing::testing {
namespace {

using RemoteConfigRunTest = HeadlessTest;

std::chrono::milliseconds ConfiguredDeadline() {
  std::ifstream file(std::filesystem::path(LOFTWING_ASSETS_DIR) / "config" / "remote_config.json");
  return std::chrono::milliseconds(nlohmann::json::parse(file).at("deadlineMilliseconds"));
}

TEST_F(RemoteConfigRunTest, AServerThatNeverFinishesHoldsNeitherTheQuitNorTheMemory) {
  HttpsTestServer server(dataFolder());
  server.stallSeconds = 600.0f;
  struct Case {
    std::string url;
    const char* logged;  // what the failed fetch logs, when the run lasts long enough to see it
  };
  const Case cases[] = {
      {server.TrickleHeadersUrl(), ""},
      {server.Url("/stall"), ""},
      {server.Url("/endless"), "the answer is larger than 1048576 bytes"},
      {server.Url("/endless_error"), "the answer is larger than 1048576 bytes"},
  };
  // Many times what a run needs, far below what an uncapped endless body fills in a deadline.
  constexpr long kMemoryBoundKilobytes = 512 * 1024;
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::filesystem::path folder = dataFolder() / ("run" + std::to_string(run++));
    // The game trusts the test server's certificate as one of the system's.
    GameProcess game({"--frames", "420", "--seed", "7", "--consent", "accept", "--remote-config",
                      c.url, "--data-dir", folder.string()},
                     folder.string() + ".log", {"SSL_CERT_FILE=" + server.caFile().string()});
    const GameProcess::Ended ended = game.Wait(ConfiguredDeadline() + std::chrono::seconds(1));
    EXPECT_TRUE(ended.inTime);
    EXPECT_EQ(ended.exitCode, 0) << game.Log();
    EXPECT_LT(ended.peakKilobytes, kMemoryBoundKilobytes);
    EXPECT_TRUE(std::filesystem::exists(folder / "save.json"));
    EXPECT_NE(game.Log().find(c.logged), std::string::npos) << game.Log();
  }
  EXPECT_EQ(server.requests(), 4);
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Checks that the analytics sink copes with a file it cannot write: it reports the trouble once,
 * goes on without blocking and keeps the lines already written. One test puts a pipe or a folder
 * where the file belongs, the other stops the file from growing through a process limit and reads
 * it back afterwards.
 */
#include "game/services/analytics/local_analytics_sink.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "analytics_lines.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::LocalAnalyticsSink;
using game::ProgressionStatus;

class LocalAnalyticsSinkTest : public HeadlessTest {
 protected:
  // Collection is switched on here, so a test can log at once.
  LocalAnalyticsSinkTest() : sink_(dataFolder(), [] { return 1.5; }) {
    sink_.SetAnalyticsCollectionEnabled(true);
  }
  std::filesystem::path file() const { return dataFolder() / LocalAnalyticsSink::kFileName; }

  LocalAnalyticsSink sink_;
};

TEST_F(LocalAnalyticsSinkTest, WhatIsNotARegularFileIsRefusedOnceWithoutBlocking) {
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
      // Opened for writing as a file is, a pipe without a reader would hold the game for ever.
      {"pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    // Clears what the previous case left behind; otherwise the pipe would still be there when the
    // folder is created.
    std::filesystem::remove_all(file());
    make(file());
    // A new sink for each case, made after the obstacle is in place: the error is reported once
    // per sink, so a shared one would stay silent in the second case.
    LocalAnalyticsSink sink(dataFolder(), {});
    sink.SetAnalyticsCollectionEnabled(true);
    // Without this the second case would also count the first case's line and find 2.
    log().Clear();
    log().ExpectError("(not a regular file)");
    sink.LogEvent("first", {});
    sink.AddProgressionEvent(ProgressionStatus::Start, "Level 1");
    EXPECT_EQ(log().Count("not a regular file"), 1u);
  }
}

TEST_F(LocalAnalyticsSinkTest, AFullDiskIsLoggedOnceAndLosesNoWrittenLine) {
  sink_.LogEvent("before", {});
  ASSERT_EQ(ReadAnalyticsLines(dataFolder()).size(), 1u);
  // The file may not grow: every write fails as on a full disk (with EFBIG, not ENOSPC).
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  // By default this signal ends the process when the limit is hit. Ignored, it lets the write
  // return an error instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit full = before;
  // Only the soft limit is lowered, to the file's present size, so not one more byte fits. The
  // hard limit stays, which lets the process raise the soft one again.
  full.rlim_cur = std::filesystem::file_size(file());
  ::setrlimit(RLIMIT_FSIZE, &full);
  log().ExpectError("Cannot write to " + file().string());
  sink_.LogEvent("first", {});
  sink_.AddProgressionEvent(ProgressionStatus::Start, "Level 1");
  sink_.LogEvent("second", {});
  ::setrlimit(RLIMIT_FSIZE, &before);
  // Restored after the limit, so no write can meet the low limit while the signal is deadly again.
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(log().Count("Cannot write"), 1u);
  const auto lines = ReadAnalyticsLines(dataFolder());
  // The three lost events left neither a full line nor a fragment.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "before");
}

}  // namespace
}  // namespace loftwing::testing

#pragma once
// The game binary as a process of its own, headless, its log in a file: watched for a log line,
// killed as a crash or the system would, or waited for with a limit, and measured (its peak
// memory). For what only the real process shows: a kill, a quit that hangs, memory.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace loftwing::testing {

class GameProcess {
 public:
  struct Ended {
    bool inTime = false;  // it ended by itself within the limit
    int exitCode = -1;    // -1 when a signal ended it
    long peakKilobytes = 0;
  };

  // Starts the game with `--headless` and `arguments`; `environment` adds NAME=VALUE entries.
  GameProcess(const std::vector<std::string>& arguments, std::filesystem::path logFile,
              const std::vector<std::string>& environment = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Waits until the log holds `text`; false when the game ended or `limit` passed first.
  bool WaitForLog(const std::string& text, std::chrono::milliseconds limit);
  // Ends it at once with SIGKILL: nothing of the game runs after.
  Ended Kill();
  // Waits for it to end; past `limit` it is killed.
  Ended Wait(std::chrono::milliseconds limit);
  std::string Log() const;

 private:
  // True once it has ended, filling `ended_`.
  bool Reap(bool block);

  pid_t pid_ = -1;
  std::filesystem::path logFile_;
  Ended ended_;
};

}  // namespace loftwing::testing

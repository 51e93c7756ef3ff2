/*
 * Spawns the game with its output sent to a file, then learns of its end by polling wait4. A
 * positive `pid_` means a child not yet reaped; Reap sets it to -1 and fills `ended_`, so the
 * other methods test `pid_` before they signal or wait. The destructor kills a child that is still
 * held.
 */
#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace loftwing::testing {
namespace {

constexpr std::chrono::milliseconds kPoll{5};

// The pointers lead into `texts`, which must outlive them unchanged; the closing null marks the
// end for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts)
    pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments, std::filesystem::path logFile,
                         const std::vector<std::string>& environment)
    : logFile_(std::move(logFile)) {
  std::vector<std::string> argv = {LOFTWING_GAME_BINARY, "--headless"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The caller's entries go before the inherited ones because getenv in the usual C libraries
  // returns the first match.
  std::vector<std::string> env = environment;
  env.push_back("SDL_AUDIODRIVER=dummy");
  for (char** entry = environ; *entry != nullptr; ++entry)
    env.emplace_back(*entry);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logFile_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Sharing one open file keeps a single write position, so the two streams do not overwrite each
  // other.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> vars = Pointers(env);
  const int failed = posix_spawn(&pid_, argv[0].c_str(), &files, nullptr, args.data(), vars.data());
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0)
    throw std::runtime_error("cannot start " + argv[0]);
}

GameProcess::~GameProcess() {
  if (pid_ > 0)
    Kill();
}

bool GameProcess::Reap(bool block) {
  int status = 0;
  rusage usage{};
  // Without blocking, wait4 returns 0 while the child runs, which counts as not ended.
  const pid_t reaped = ::wait4(pid_, &status, block ? 0 : WNOHANG, &usage);
  if (reaped != pid_)
    return false;
  pid_ = -1;
  ended_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ended_.peakKilobytes = usage.ru_maxrss;
  return true;
}

bool GameProcess::WaitForLog(const std::string& text, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (Log().find(text) != std::string::npos)
      return true;
    // A last look at the log catches text written between the search above and the exit.
    if (pid_ < 0 || Reap(false))
      return Log().find(text) != std::string::npos;
    std::this_thread::sleep_for(kPoll);
  }
  return false;
}

GameProcess::Ended GameProcess::Kill() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    Reap(true);
    ended_.inTime = false;
  }
  return ended_;
}

GameProcess::Ended GameProcess::Wait(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
    if (Reap(false)) {
      ended_.inTime = true;
      return ended_;
    }
    std::this_thread::sleep_for(kPoll);
  }
  return pid_ > 0 ? Kill() : ended_;
}

std::string GameProcess::Log() const {
  std::ifstream file(logFile_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace loftwing::testing

#pragma once
// The game's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace loftwing::app {

struct CommandLine {
  bool headless = false;
  std::optional<long> frames;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::string> scene;
  // The outside services of the run: consent preset (accept, decline, or ask the player), the
  // local advert network's behaviour, and the remote configuration endpoint.
  std::string consent = "ask";
  std::string ads = "fill";
  std::optional<std::string> remoteConfig;
};

// Parses argv; on --help or an error returns the exit code to leave with.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace loftwing::app

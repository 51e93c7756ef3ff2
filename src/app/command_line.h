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
  std::optional<std::filesystem::path> inputScript;
  // Desktop frames advance by the headless frame time, so a script replays as it does headless.
  bool fixedDt = false;
  // The outside services of the run: consent preset (accept, decline, or ask the player), the
  // local advert network's behaviour, and the remote configuration endpoint.
  std::string consent = "ask";
  std::string ads = "fill";
  std::optional<std::string> remoteConfig;
  // A bot plays this many level attempts, then the run quits (docs/autoplay.md). Its adverts are
  // off (no fill) unless autoplayAds; handsOff keeps its finger off the joystick.
  std::optional<int> autoplay;
  bool autoplayAds = false;
  bool autoplayHandsOff = false;
  // The language to play in (en, es, tr), kept as the player's choice.
  std::optional<std::string> lang;
  // The 3D view's quality for the whole run (auto, high, low), over the player's choice.
  std::optional<std::string> quality;
};

// Parses argv; on --help or an error returns the exit code to leave with.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace loftwing::app

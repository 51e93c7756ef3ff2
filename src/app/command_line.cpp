/*
 * Declares the options with CLI11 and binds each to a field of the caller's CommandLine, so the
 * parse writes straight into it and an option left out keeps the field's default. The value checks
 * run as part of the parse, so a value outside its range or list ends as a parse error. One
 * setting is then derived from the others.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "app/scene_assembly.h"

namespace loftwing::app {

std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
  CLI::App cli{"Loftwing: pull the glider back, let go, and fly as far as you can."};
  cli.add_flag("--headless", out.headless, "Run without a window, audio or GPU");
  cli.add_option("--frames", out.frames, "Run this many frames, then quit as the app would")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", out.dataDir, "Folder of the save file and preferences");
  cli.add_option("--seed", out.seed, "Seed of the random source")->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame to this file");
  cli.add_option("--scene", out.scene,
                 std::string("Start on this scene (default: ") + kDefaultFirstScene + ")")
      ->check(CLI::IsMember(std::vector<std::string>(kFirstScenes.begin(), kFirstScenes.end())));
  cli.add_option("--input-script", out.inputScript,
                 "Replay the timed input of this file (format in the README)");
  cli.add_flag("--fixed-dt", out.fixedDt,
               "Step the desktop runtime by the headless frame time (1/60 s a frame)");
  cli.add_option("--consent", out.consent,
                 "Consent for adverts: accept or decline as if answered, or ask (the form shows)")
      ->check(CLI::IsMember({"accept", "decline", "ask"}));
  cli.add_option("--ads", out.ads, "Behaviour of the local advert network")
      ->check(CLI::IsMember({"fill", "nofill", "loadfail", "showfail", "slow"}));
  cli.add_option("--remote-config", out.remoteConfig,
                 "HTTPS address of the remote configuration (else the stored one, if any)");
  // Zero is refused here, whereas --frames accepts it.
  cli.add_option("--autoplay", out.autoplay,
                 "A bot plays this many level attempts, one line each on standard output, then "
                 "quits")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--autoplay-ads", out.autoplayAds,
               "Let the bot's run have adverts as --ads says (else no fill)");
  cli.add_flag("--autoplay-hands-off", out.autoplayHandsOff,
               "The bot launches but never touches the joystick");
  cli.add_option("--lang", out.lang,
                 "Play in this language, kept as the choice (else the stored one, else the "
                 "system's)")
      ->check(CLI::IsMember({"en", "es", "tr"}));
  cli.add_option("--quality", out.quality,
                 "Quality of the 3D view for this run: auto, high or low (else the player's "
                 "choice; runs of set frames or --fixed-dt draw at high)")
      ->check(CLI::IsMember({"auto", "high", "low"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as a ParseError too. exit prints the help or the error message
    // and returns the code: 0 for help, nonzero for a real error.
    return cli.exit(error);
  }
  // Done after the parse, so the order of the options in argv does not matter. It overrides an
  // explicit choice: "--autoplay 3 --ads fill" ends as nofill, and stays fill only with
  // --autoplay-ads.
  if (out.autoplay && !out.autoplayAds)
    out.ads = "nofill";
  return std::nullopt;
}

}  // namespace loftwing::app

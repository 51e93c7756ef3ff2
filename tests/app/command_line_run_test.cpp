// Runs the game binary as a player or a bug report would, with a scripted launch.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "game_process.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

struct Placed {
  float x = 0.0f;
  float y = 0.0f;
  // Wide enough for the %llu it is scanned with; the scanf format and this type have to change
  // together.
  unsigned long long frame = 0;
};

class CommandLineRunTest : public HeadlessTest {
 protected:
  // Runs the game headless; returns its exit status.
  int Run(const std::string& arguments) {
    // The arguments pass through a shell, so a space separates them and paths must not contain
    // one. out.txt is overwritten by each run: Output and Layout speak of the last run only.
    const std::string command = std::string(LOFTWING_GAME_BINARY) + " --headless " + arguments +
                                " > " + (dataFolder() / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    // A game ended by a signal has no exit status and gives -1, which no test takes for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::filesystem::path path = dataFolder() / name;
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the path reaches the game.
    std::ofstream(path) << text;
    return path;
  }
  int LastFlightDistance(const std::filesystem::path& folder) {
    std::ifstream file(folder / "save.json");
    // Throws if the save is missing or is not JSON, or if no distance was stored.
    return nlohmann::json::parse(file)["game_stats_manager"]["last_flight_distance"].get<int>();
  }
  std::string Output() {
    std::ifstream file(dataFolder() / "out.txt");
    return std::string((std::istreambuf_iterator<char>(file)), {});
  }
  // The n-th (0-based) "layout WHAT X Y frame N" line of the last run's output.
  std::optional<Placed> Layout(const std::string& what, int nth = 0) {
    std::istringstream lines(Output());
    // what becomes part of a scanf format, so it must not contain a percent sign.
    const std::string pattern = "layout " + what + " %f %f frame %llu";
    for (std::string line; std::getline(lines, line);) {
      // The space after the name stops glider from matching a longer name that begins the same
      // way.
      const std::size_t at = line.find("layout " + what + " ");
      Placed placed;
      // nth is lowered only for a line that has scanned in full, as && stops before it otherwise.
      // With nth 1 the first match sees 1 and leaves 0, and the second match is returned.
      if (at != std::string::npos &&
          std::sscanf(line.c_str() + at, pattern.c_str(), &placed.x, &placed.y, &placed.frame) ==
              3 &&
          nth-- == 0)
        return placed;
    }
    return std::nullopt;
  }
  nlohmann::json SaveFile(const std::filesystem::path& folder) {
    std::ifstream file(folder / "save.json");
    // Parsing without exceptions: a missing or broken file gives a discarded value here and not a
    // throw.
    return nlohmann::json::parse(file, nullptr, false);
  }
  std::string folder(int run) const {
    return (dataFolder() / ("run" + std::to_string(run))).string();
  }
  void ScriptAFlightAndATryAgain(std::string& script, int& distance, Placed& tryAgain);
};

// A tap on `at`, `after` frames after it was logged.
std::string Tap(const Placed& at, int after = 15) {
  // The wait lets the button become ready for input. A button logged at frame 223 is pressed at
  // 238 and released at 239, the very frames written out by hand in the first test.
  const unsigned long long frame = at.frame + after;
  std::ostringstream line;
  line << frame << " down " << at.x << ' ' << at.y << '\n'
       << frame + 1 << " up " << at.x << ' ' << at.y << '\n';
  return line.str();
}

// Tap to fly, then pull the glider from where it sits to the bottom of the window and let go.
std::string Fly(const Placed& tapToFly, const Placed& glider) {
  std::ostringstream line;
  line << Tap(tapToFly);
  // Counted from the glider's own line and late enough to follow the tap to fly: with both lines
  // at frame 278 the tap takes 293 and 294 and the pull starts at 323. The events are written in
  // frame order.
  const unsigned long long pick = glider.frame + 45;
  line << pick << " down " << glider.x << ' ' << glider.y << '\n';
  // Twenty even steps, one a frame, from the glider's height to 0.93. From 0.567 each step is
  // 0.01815 and the last lands on 0.93, where the finger lifts a frame later.
  for (int i = 1; i <= 20; ++i)
    line << pick + i << " move " << glider.x << ' ' << glider.y + (0.93f - glider.y) * i / 20.0f
         << '\n';
  line << pick + 21 << " up " << glider.x << " 0.93\n";
  return line.str();
}

TEST_F(CommandLineRunTest, AScriptedLaunchReplaysToTheSameDistance) {
  // Positions from the layout lines: play on the home screen (shown from frame 223), then tap to
  // fly and pull the glider to the bottom; the level takes input from frame 278.
  std::string script = "# play\n238 down 0.5 0.7708\n239 up 0.5 0.7708\n";
  script += "# tap to fly, pull back, let go\n293 down 0.5 0.771\n294 up 0.5 0.771\n";
  script += "323 down 0.5 0.567\n";
  // Moves at frames 324 to 343, ending at 0.567 + 20 * 0.018 = 0.927, the height at which the
  // finger lifts at 344.
  for (int i = 1; i <= 20; ++i)
    script += std::to_string(323 + i) + " move 0.5 " + std::to_string(0.567 + 0.018 * i) + "\n";
  script += "344 up 0.5 0.927\n";
  const std::filesystem::path file = Write("launch.txt", script);
  int distances[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    // Each run gets an empty data folder; the save of the first would otherwise be loaded by the
    // second and the two would not start alike.
    const std::filesystem::path folder = dataFolder() / ("run" + std::to_string(run));
    ASSERT_EQ(Run("--seed 7 --frames 1150 --consent accept --input-script " + file.string() +
                  " --data-dir " + folder.string()),
              0)
        << Output();
    distances[run] = LastFlightDistance(folder);
  }
  // Without this, two launches that never left the ground would agree at 0 and pass.
  EXPECT_GT(distances[0], 0);
  EXPECT_EQ(distances[0], distances[1]);
}

// Each run of a script written from the layout lines: options, and its own data folder.
constexpr const char* kScriptedRun = "--seed 7 --consent accept --ads nofill --data-dir ";

// Writes, from the layout lines of two runs, the script of a first flight on level 1 and a tap on
// try again once it has failed; gives the flight's distance and where the button showed.
void CommandLineRunTest::ScriptAFlightAndATryAgain(std::string& script, int& distance,
                                                   Placed& tryAgain) {
  const std::string run = kScriptedRun;
  // The script grows in steps: a run shows where the next button appears, a tap on it is appended,
  // and a longer run replays everything from the start. This works because the same seed, options
  // and empty folder bring the same lines at the same frames, so each step needs a folder of its
  // own.
  ASSERT_EQ(Run(run + folder(0) + " --frames 300"), 0) << Output();
  const std::optional<Placed> play = Layout("button btnPlay");
  ASSERT_TRUE(play) << Output();
  script = "# play\n" + Tap(*play);
  ASSERT_EQ(
      Run(run + folder(4) + " --frames 450 --input-script " + Write("play.txt", script).string()),
      0)
      << Output();
  // These lines appear only once the level is on stage, which is why the run with the play tap had
  // to come first.
  const std::optional<Placed> glider = Layout("glider");
  const std::optional<Placed> tapToFly = Layout("tap_to_fly");
  ASSERT_TRUE(glider && tapToFly) << Output();

  script += "# the first flight\n" + Fly(*tapToFly, *glider);
  ASSERT_EQ(
      Run(run + folder(1) + " --frames 1300 --input-script " + Write("fly.txt", script).string()),
      0);
  const std::optional<Placed> button = Layout("button buttonTryAgain");
  ASSERT_TRUE(button) << Output();
  distance = SaveFile(folder(1))["game_stats_manager"]["last_flight_distance"];
  // The callers add this distance to a coin balance; at 0 they could not tell a payout from none.
  ASSERT_GT(distance, 0);
  tryAgain = *button;
  script += "# try again\n" + Tap(tryAgain);
}

TEST_F(CommandLineRunTest, AScriptWrittenFromTheLayoutLinesFliesRetriesAndFliesAgain) {
  std::string script;
  int firstDistance = 0;
  Placed tryAgain;
  // A failed ASSERT in the helper ends only the helper. The macro stops this test too, before it
  // uses an empty script.
  ASSERT_NO_FATAL_FAILURE(ScriptAFlightAndATryAgain(script, firstDistance, tryAgain));
  const std::string run = kScriptedRun;
  ASSERT_EQ(Run(run + folder(2) + " --frames " + std::to_string(tryAgain.frame + 300) +
                " --input-script " + Write("retry.txt", script).string()),
            0);
  // Index 1 is the second line of its kind: the replay logs the first attempt's glider again at
  // index 0, and the retry adds the next.
  const std::optional<Placed> glider2 = Layout("glider", 1);
  const std::optional<Placed> tapToFly2 = Layout("tap_to_fly", 1);
  ASSERT_TRUE(glider2 && tapToFly2) << Output();

  script += "# the second flight\n" + Fly(*tapToFly2, *glider2);
  const std::string last = folder(3);
  // The length is counted from the second glider's line, so it covers the flight and its end
  // wherever the retry happens to fall.
  ASSERT_EQ(Run(run + last + " --frames " + std::to_string(glider2->frame + 1150) +
                " --input-script " + Write("again.txt", script).string()),
            0);
  EXPECT_TRUE(Layout("button buttonTryAgain", 1)) << "the second flight ended too";
  // The first flight's consolation coins, at a coin a metre on level 1.
  EXPECT_EQ(SaveFile(last)["coin_manager"]["coin_count"], 100 + firstDistance);
}

// The kept script of a round trip home -> level 3 -> home, replayed on its save: each tap must
// still land where the newest line of its button, logged before the tap, puts it.
TEST_F(CommandLineRunTest, TheKeptLayoutScriptGoesFromHomeIntoLevelThreeAndBack) {
  const std::filesystem::path scripts = LOFTWING_TEST_SCRIPTS_DIR;
  const std::filesystem::path script = scripts / "level3_and_home.txt";
  // copy_file does not create folders. The save is copied so that the run writes to its own file
  // and the kept one stays as it is.
  std::filesystem::create_directories(folder(0));
  std::filesystem::copy_file(scripts / "level3_save.json",
                             std::filesystem::path(folder(0)) / "save.json");
  ASSERT_EQ(Run("--seed 7 --consent accept --frames 560 --input-script " + script.string() +
                " --data-dir " + folder(0)),
            0)
      << Output();
  // Walks the lines of one button in log order and keeps the last that came before the given
  // frame; a line of the same frame is too late. It ends when there are no more lines, and gives
  // nothing if the first one is already too late.
  auto newestBefore = [this](const std::string& what, unsigned long long frame) {
    std::optional<Placed> newest;
    for (int nth = 0;; ++nth) {
      const std::optional<Placed> placed = Layout(what, nth);
      if (!placed || placed->frame >= frame)
        return newest;
      newest = placed;
    }
  };
  std::ifstream file(script);
  unsigned long long lastTap = 0;
  int taps = 0;
  for (std::string line; std::getline(file, line);) {
    Placed tap;
    char name[64] = {};
    // Only a down line with a button's name after the # gives all four fields; moves, releases and
    // plain comments are skipped. 63 characters leave room in the array for the closing zero.
    if (std::sscanf(line.c_str(), "%llu down %f %f # %63s", &tap.frame, &tap.x, &tap.y, name) != 4)
      continue;
    SCOPED_TRACE(line);
    ++taps;
    lastTap = tap.frame;
    const std::optional<Placed> button = newestBefore("button " + std::string(name), tap.frame);
    ASSERT_TRUE(button) << "no line of " << name << " before the tap\n" << Output();
    // The layout lines carry four decimals, so the tolerance allows for rounding and not for a
    // button that has moved.
    EXPECT_NEAR(button->x, tap.x, 1e-4);
    EXPECT_NEAR(button->y, tap.y, 1e-4);
  }
  // Guards the loop itself: if the script's format changed and no line scanned, no tap would be
  // checked and the test would pass.
  EXPECT_EQ(taps, 6);
  EXPECT_NE(Output().find("Send LevelStart Event: 3"), std::string::npos) << "level 3 set up";
  EXPECT_TRUE(Layout("glider")) << "and on stage";
  // The first btnPlay line is the start at home; the second exists only if the trip came back, and
  // it has to be later than the last tap.
  const std::optional<Placed> home = Layout("button btnPlay", 1);
  ASSERT_TRUE(home) << "home again";
  EXPECT_GT(home->frame, lastTap);
  const nlohmann::json saved = SaveFile(folder(0));
  // The index counts from 0, so level 3 is stored as 2.
  EXPECT_EQ(saved["level_manager"]["level_index_total"], 2) << "a quit moves no level on";
  EXPECT_EQ(saved["challenge_manager"]["challenge_unlock_showed"], true);
}

TEST_F(CommandLineRunTest, AKillJustAfterAPayoutKeepsTheCoins) {
  std::string script;
  int distance = 0;
  Placed tryAgain;
  ASSERT_NO_FATAL_FAILURE(ScriptAFlightAndATryAgain(script, distance, tryAgain));
  // A run that would go on for ever, killed as soon as the consolation coins have landed.
  const std::string last = folder(2);
  // With a million frames to go the run does not reach its own end during the test. The coins in
  // the save must therefore have been written at the payout and not on the way out.
  GameProcess game({"--seed", "7", "--consent", "accept", "--ads", "nofill", "--frames", "1000000",
                    "--input-script", Write("payout.txt", script).string(), "--data-dir", last},
                   dataFolder() / "killed.txt");
  // The log line marks the moment at which the coins have landed; killing the game any earlier
  // would test a payout that had not happened.
  ASSERT_TRUE(game.WaitForLog("End of Coin Animation...", std::chrono::seconds(60))) << game.Log();
  game.Kill();
  EXPECT_EQ(SaveFile(last)["coin_manager"]["coin_count"], 100 + distance);
}

TEST_F(CommandLineRunTest, AScriptThatCannotBeUsedIsRefusedBeforeTheFirstFrame) {
  const std::filesystem::path pipe = dataFolder() / "pipe.txt";
  // Opening a pipe for reading waits until someone writes to it, and nobody does here: a game that
  // simply opened the script would hang.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directories(dataFolder() / "folder.txt");
  struct Case {
    std::filesystem::path script;
    std::string refusal;
  };
  const Case cases[] = {
      {Write("broken.txt", "10 down 0.5 0.5\n11 fly 0.5 0.5\n"),
       "broken.txt: line 2: unknown event \"fly\""},
      // Neither blocks the start nor plays as an empty script.
      {pipe, "pipe.txt is not a regular file"},
      {dataFolder() / "folder.txt", "folder.txt is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A data folder for each script, for example run-broken.txt, so that the check for a save
    // below cannot find one from another case.
    const std::filesystem::path data = dataFolder() / ("run-" + c.script.filename().string());
    GameProcess game(
        {"--frames", "5", "--input-script", c.script.string(), "--data-dir", data.string()},
        dataFolder() / "refused.txt");
    // The time limit turns a game stuck on its script into a failed check instead of a stuck test.
    const GameProcess::Ended ended = game.Wait(std::chrono::seconds(20));
    EXPECT_TRUE(ended.inTime);
    // Above 0 rather than just not 0: the game must have ended by itself with a refusal.
    EXPECT_GT(ended.exitCode, 0);
    EXPECT_NE(game.Log().find(c.refusal), std::string::npos) << game.Log();
    // A missing save shows that the refusal came before the game had anything to keep.
    EXPECT_FALSE(std::filesystem::exists(data / "save.json"));
  }
}

TEST_F(CommandLineRunTest, TheMetaSceneSpinsTheWheelForFreeFromItsLayoutLines) {
  const std::string run = "--scene meta --seed 7 --consent accept --data-dir ";
  // Hides the fixture's folder on purpose: this test numbers its data folders meta0 to meta3, one
  // for each run of the growing script.
  auto folder = [this](int n) { return (dataFolder() / ("meta" + std::to_string(n))).string(); };
  ASSERT_EQ(Run(run + folder(0) + " --frames 260"), 0) << Output();
  const std::optional<Placed> wheelButton = Layout("button spinnerButton");
  ASSERT_TRUE(wheelButton) << Output();

  std::string script = "# open the wheel\n" + Tap(*wheelButton);
  ASSERT_EQ(
      Run(run + folder(1) + " --frames 330 --input-script " + Write("open.txt", script).string()),
      0);
  const std::optional<Placed> free = Layout("button buttonFree");
  ASSERT_TRUE(free) << Output();
  // Only the free button may be laid out; the paid one would mean that the new player had already
  // used the free spin.
  EXPECT_FALSE(Layout("button buttonCurrency")) << "a new player's first spin is free";

  script += "# spin for free\n" + Tap(*free);
  // 400 frames after the free button's line are enough for the tap, the turn of the wheel and the
  // prize button, whose line is needed next.
  ASSERT_EQ(Run(run + folder(2) + " --frames " + std::to_string(free->frame + 400) +
                " --input-script " + Write("spin.txt", script).string()),
            0);
  const std::optional<Placed> ok = Layout("button buttonOK");
  ASSERT_TRUE(ok) << Output();

  script += "# claim the prize\n" + Tap(*ok);
  const std::string last = folder(3);
  ASSERT_EQ(Run(run + last + " --frames " + std::to_string(ok->frame + 60) + " --input-script " +
                Write("claim.txt", script).string()),
            0);
  const nlohmann::json save = SaveFile(last);
  // Seed 7 wins the 30 coins of the shipped wheel (after the leaderboard's rows have drawn from
  // the same source); the start is 100.
  EXPECT_EQ(save["coin_manager"]["coin_count"], 130);
  EXPECT_FALSE(save["elapsedTime_manager"]["time_spinner"]["timeCompleted"].get<bool>());
}

TEST_F(CommandLineRunTest, TheLanguageComesFromTheCommandLineElseTheStoredChoiceElseTheSystem) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string logged;
  };
  // One folder for all the cases, so their order matters: the second passes only because the first
  // stored es there.
  const std::string data = folder(1);
  const Case cases[] = {
      {{"--lang", "es"}, {"LANG=tr_TR.UTF-8"}, "[TextRegistry] Language es"},
      // The command line's choice was kept; the system's language does not override it.
      {{}, {"LANG=tr_TR.UTF-8"}, "[TextRegistry] Language es"},
      {{"--lang", "tr"}, {}, "[TextRegistry] Language tr"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--frames", "30",         "--consent",  "accept",
                                          "--scene",  "ui_gallery", "--data-dir", data};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // The environment goes to the game's process alone, so the test's own language settings do not
    // change between cases.
    GameProcess game(arguments, dataFolder() / "lang.txt", c.environment);
    EXPECT_EQ(game.Wait(std::chrono::seconds(30)).exitCode, 0);
    EXPECT_NE(game.Log().find(c.logged), std::string::npos) << game.Log();
  }
  // A folder not used before holds no stored choice, so the system's language decides. LC_ALL
  // takes precedence over LANG when it has a value, so it is emptied in case the machine running
  // the test sets it. es_MX must come down to es.
  GameProcess fresh({"--frames", "30", "--consent", "accept", "--data-dir", folder(2)},
                    dataFolder() / "fresh.txt", {"LC_ALL=", "LANG=es_MX.UTF-8"});
  EXPECT_EQ(fresh.Wait(std::chrono::seconds(30)).exitCode, 0);
  EXPECT_NE(fresh.Log().find("[TextRegistry] Language es"), std::string::npos) << fresh.Log();

  GameProcess refused({"--lang", "fr", "--data-dir", folder(3)}, dataFolder() / "fr.txt");
  // A language the game does not offer is refused at the start, and the message must name the
  // option at fault.
  EXPECT_GT(refused.Wait(std::chrono::seconds(20)).exitCode, 0);
  EXPECT_NE(refused.Log().find("--lang"), std::string::npos) << refused.Log();
}

}  // namespace
}  // namespace loftwing::testing

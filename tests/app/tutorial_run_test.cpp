/*
 * Drives the three first-level tutorials by the player's own input and follows them through three
 * traces: completion events, highlight layouts in the log and the flags in the save. Tutorial1 and
 * Tutorial2 are completed by the tap and launch, Tutorial3 by the first touch on the joystick in
 * flight. The tests cover a full run with a restart, a joystick tutorial left unanswered, and
 * teaching texts that fail to load. Start has to be called once per session, again after Relaunch,
 * before completions can be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/flow/tutorials/tutorial_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/popup_manager.h"
#include "game_session.h"

namespace loftwing::testing {
namespace {

using game::GameConstants;
using Gameplay = GameConstants::GAMEPLAY_EVENTS;
using Level = GameConstants::LEVEL_EVENTS;
constexpr const char* kCompleted = game::TutorialManager::Events::TUTORIAL_COMPLETED;

class TutorialRunTest : public GameSessionTest {
 protected:
  // Attaches a new log to the current runtime, so after a Relaunch the completions of the earlier
  // session are no longer counted.
  void Start() {
    StartGame();
    tutorials = &EventLog::Attach(runtime(), {kCompleted});
  }
  // Gives the names in the order they were completed; an event without a string parameter shows up
  // as an empty name instead of being dropped.
  std::vector<std::string> Completed() const {
    std::vector<std::string> names;
    for (const auto& entry : tutorials->entries)
      names.push_back(entry.param.paramStr.value_or(""));
    return names;
  }
  game::Popup& popup() { return *game::PopupManager::Instance()->GetPopupById("tutorial"); }
  // Runs until the highlight of `name` has shown and says where it is.
  std::optional<glm::vec2> WaitForHighlight(const std::string& name) {
    // Looks before each frame and gives up after 300, so a highlight that does not come yields an
    // empty result instead of an endless loop.
    for (int frame = 0; frame < 300 && !ButtonLayout("tutorial_" + name); ++frame)
      RunFrames(1);
    return ButtonLayout("tutorial_" + name);
  }

  EventLog* tutorials = nullptr;
};

TEST_F(TutorialRunTest,
       EachFirstLevelTutorialCompletesOnceOnThePlayersOwnActionAndNeverShowsAgain) {
  Start();
  // The fly control is pointed at as soon as the level takes input.
  const std::optional<glm::vec2> fly = WaitForHighlight("Tutorial1");
  ASSERT_TRUE(fly);
  EXPECT_NEAR(fly->y, LastLayout()->tapToFly.y, 0.01f) << "the highlight is over the control";
  EXPECT_TRUE(Completed().empty());

  // The player's own tap and pull go to the controls under the highlights, not to the popup.
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Gameplay::GLIDER_LAUNCHED, 1, 3.0f));
  EXPECT_EQ(events->Count(Gameplay::LAUNCH_MODE), 1);
  EXPECT_EQ(Completed(), (std::vector<std::string>{"Tutorial1", "Tutorial2"}));

  // In flight the joystick is pointed at; the first touch on it steers and completes the last.
  ASSERT_TRUE(TapButton("tutorial_Tutorial3", 3.0f));
  EXPECT_EQ(Completed(), (std::vector<std::string>{"Tutorial1", "Tutorial2", "Tutorial3"}));
  // Leaves the popup time to finish hiding before its state is checked.
  RunFrames(30);
  EXPECT_EQ(popup().state(), game::Popup::State::Hidden);
  const nlohmann::json flags = SaveNow()["tutorial_manager"];
  EXPECT_EQ(flags, nlohmann::json::parse(R"({"tutorial1Completed": true,
      "tutorial2Completed": true, "tutorial3Completed": true})"));

  // The same data folder after a restart: a whole flight without a tutorial.
  const std::size_t highlights = log().Count("layout button tutorial_");
  Relaunch();
  Start();
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Gameplay::GLIDER_LAUNCHED, 1, 3.0f));
  // Flies to the end, so that a joystick tutorial appearing late in the flight would be caught
  // too.
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED));
  EXPECT_TRUE(Completed().empty());
  // The log carries on across the relaunch, so an unchanged count means the second session laid
  // out no highlight.
  EXPECT_EQ(log().Count("layout button tutorial_"), highlights);
}

TEST_F(TutorialRunTest, AJoystickTutorialNotAnsweredGoesWithTheFlightAndComesBackOnTheNext) {
  Start();
  TapToFlyAndLaunch();
  ASSERT_TRUE(WaitForHighlight("Tutorial3"));
  ASSERT_TRUE(RunUntilEvent(Gameplay::GLIDER_CRASHED));
  RunFrames(30);
  EXPECT_EQ(popup().state(), game::Popup::State::Hidden) << "the level-end popups come clear";
  // Tutorial3 was shown but not touched, so the crash hides it without completing it.
  EXPECT_EQ(Completed(), (std::vector<std::string>{"Tutorial1", "Tutorial2"}));
  ASSERT_TRUE(TapButton("buttonTryAgain", 20.0f));
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, 2, 5.0f));
  // Waits for a layout logged from here on; the first level's layout is already in the log and
  // must not be used for the taps that follow.
  ASSERT_TRUE(RunUntilLayout(log().lines().size()));
  TapToFlyAndLaunch();
  ASSERT_TRUE(WaitForHighlight("Tutorial3")) << "only the joystick's tutorial is left";
  // Still two: the second launch completes neither Tutorial1 nor Tutorial2 again.
  EXPECT_EQ(Completed().size(), 2u);
}

TEST_F(TutorialRunTest, BrokenTeachingTextsAreRefusedAndTheLevelPlaysWithoutTutorials) {
  // Builds an assets folder that links to everything in the real one except Tutorials, which is a
  // directory of its own, so the broken file replaces the texts without touching the real assets.
  const std::filesystem::path assets = dataFolder() / "broken_texts";
  std::filesystem::create_directories(assets / "Tutorials");
  for (const auto& entry : std::filesystem::directory_iterator(LOFTWING_ASSETS_DIR)) {
    if (entry.path().filename() != "Tutorials")
      std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
  }
  // The entry has a name but no text, which is the field the expected error points to.
  std::ofstream(assets / "Tutorials/Tutorials.json") << R"({"tutorials": [{"name": "Tutorial1"}]})";
  // The folder is set before Relaunch and the error announced before Start, so both are in place
  // when the new session loads its texts.
  SetAssetsFolder(assets);
  Relaunch();
  log().ExpectError("No tutorials: Tutorials/Tutorials.json: tutorials[0].text");
  Start();
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Gameplay::GLIDER_LAUNCHED, 1, 3.0f));
  // Gives the joystick tutorial time to appear after the launch, if it were going to.
  RunFrames(60);
  EXPECT_EQ(log().Count("layout button tutorial_"), 0u);
  EXPECT_EQ(popup().state(), game::Popup::State::Hidden);
}

}  // namespace
}  // namespace loftwing::testing

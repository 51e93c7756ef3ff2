// The home screen as a player meets it: opened on the level map, a level played from its play
// button, left through the level bar's way home, the challenges and leaderboard pages turned to
// from the bottom bar, and a level won and flown home with its stars. Pointer events only, found
// by the layout lines; the desktop keys in a test of their own.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_stars.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/ui/menu/menu_system.h"
#include "game/ui/menu/menu_system_ui_controller.h"
#include "game_session.h"

namespace loftwing::testing {
namespace {

using Level = game::GameConstants::LEVEL_EVENTS;

constexpr int kLeaderboardPage = 0;
constexpr int kHomePage = 1;
constexpr int kChallengePage = 2;

// Counts the level screens under the level container every frame, keeping the most seen.
class LevelScreenCounter : public engine::Component {
 public:
  void LateUpdate() override {
    const game::GameController* controller = controller_.get();
    const engine::GameObject* container = controller ? controller->levelContainer.get() : nullptr;
    if (container == nullptr)
      return;
    std::size_t alive = 0;
    for (const engine::Transform* child : container->transform().children())
      alive += child->gameObject().destroyRequested() ? 0 : 1;
    most = std::max(most, alive);
  }
  engine::Ref<game::GameController> controller_;
  std::size_t most = 0;
};

class HomeScreenTest : public GameSessionTest {
 protected:
  static constexpr float kFinishZ = 30.0f;
  static constexpr float kWeakPull = 0.68f;

  int Page() {
    return runtime().scenes().FindFirstObjectOfType<game::MenuSystemUIController>()->currentPage();
  }
  bool HomeShown() {
    return controller().MenuShown() && controller().currentLevelScreen() == nullptr;
  }
  // Taps a bottom-bar button and waits for the page's own lines.
  void TurnTo(const std::string& page, int expected) {
    ASSERT_TRUE(TapButton("bottombar_" + page));
    RunFrames(30);
    EXPECT_EQ(Page(), expected) << page;
  }
  // The analytics events of the events sink by name.
  std::map<std::string, int> Analytics() {
    std::map<std::string, int> seen;
    std::ifstream file(dataFolder() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["sink"] == "events")
        seen[event["name"].get<std::string>()] += 1;
    }
    return seen;
  }
  void PressKey(engine::Key key) {
    engine::Input& input = *runtime().GetSystem<engine::Input>();
    input.KeyDown(key);
    input.KeyUp(key, 1);
    RunFrames(3);
  }
  LevelScreenCounter& CountLevelScreens() {
    auto& counter = runtime()
                        .scenes()
                        .activeScene()
                        ->CreateObject("Counter")
                        .AddComponent<LevelScreenCounter>();
    counter.controller_ = &controller();
    return counter;
  }
};

TEST_F(HomeScreenTest, PlayFailQuitTurnThePagesThenWinAndFlyHome) {
  UseShortCourse(kFinishZ);
  StartAtHome();
  LevelScreenCounter& screens = CountLevelScreens();
  EXPECT_TRUE(HomeShown());
  EXPECT_EQ(Page(), kHomePage) << "a session opens on the level map";

  // Two quick presses on play: one set-up, one start.
  DoubleTap("btnPlay");
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, 1, 8.0f));
  RunFrames(60);
  EXPECT_EQ(events->Count(Level::LEVEL_STARTED), 1);
  ASSERT_TRUE(RunUntilLayout(0));

  // Failed, tried again, then home through the level bar's settings and the quit popup.
  TapToFlyAndLaunch(kWeakPull);
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED, 1));
  std::size_t mark = log().lines().size();
  ASSERT_TRUE(TapButton("buttonTryAgain"));
  ASSERT_TRUE(RunUntilLayout(mark));
  QuitToHome();
  EXPECT_TRUE(HomeShown());
  EXPECT_EQ(Page(), kHomePage);
  EXPECT_EQ(levels().totalLevelIndex, 0);
  // The home canvas follows the camera of the moment, none of the level that is gone.
  const auto* home = runtime().scenes().FindFirstObjectOfType<game::MenuSystem>();
  const engine::Canvas* canvas = home->gameObject().GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->worldCamera(), engine::Camera::main());

  TurnTo("Challenge", kChallengePage);
  TurnTo("Leaderboard", kLeaderboardPage);
  TurnTo("Home", kHomePage);

  // Played a third time and won: two stars fly home to the counter.
  mark = log().lines().size();
  ASSERT_TRUE(TapButton("btnPlay"));
  ASSERT_TRUE(RunUntilLayout(mark));
  const int starsBefore = game::GameManager::Instance()->NumStars;
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1, 20.0f));
  ASSERT_TRUE(TapButton("buttonClaim"));
  for (int frame = 0; frame < 600 && !ButtonLayout("bottombar_Home"); ++frame)
    RunFrames(1);
  RunFrames(90);  // the stars land
  EXPECT_TRUE(HomeShown());
  EXPECT_EQ(Page(), kHomePage);
  EXPECT_EQ(levels().totalLevelIndex, 1);
  EXPECT_EQ(game::GameManager::Instance()->NumStars, starsBefore + game::StarsForAttempts(3));
  auto* menu = runtime().scenes().FindFirstObjectOfType<game::MenuSystem>();
  EXPECT_EQ(menu->starCount->text, std::to_string(starsBefore + 2));
  EXPECT_EQ(SaveNow()["game_manager"]["num_stars"], starsBefore + 2);

  EXPECT_EQ(screens.most, 1u) << "one level screen at a time";
  RunFrames(70);
  const std::map<std::string, int> analytics = Analytics();
  EXPECT_EQ(analytics.at("level_started"), 3);
  EXPECT_EQ(analytics.at("level_completed"), 1) << "reported once, for the level that was won";
  EXPECT_EQ(analytics.at("level_failed"), 1) << "the try again";
}

TEST_F(HomeScreenTest, TwoPressesOnRestartSetTheLevelUpOnce) {
  // A restart in mid-level reports a failure with no level end recorded yet.
  log().ExpectError("There is no level event data!!!");
  UseShortCourse(kFinishZ);
  StartGame();
  LevelScreenCounter& screens = CountLevelScreens();
  DoubleTap("buttonRestart");
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, 2, 8.0f));
  RunFrames(120);
  EXPECT_EQ(events->Count(Level::LEVEL_STARTED), 2);
  EXPECT_EQ(screens.most, 1u);
}

TEST(LevelStarsTest, ThreeAtTheFirstAttemptTwoWithinThreeOneAfter) {
  const std::pair<int, int> cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 1}, {40, 1}};
  for (const auto& [attempts, stars] : cases)
    EXPECT_EQ(game::StarsForAttempts(attempts), stars) << attempts;
}

TEST_F(HomeScreenTest, EscapeAsksToQuitAndEnterPressesThePopupsMainButton) {
  UseShortCourse(kFinishZ);
  // No tutorial over the level: the game-flow popup is the top one.
  std::ofstream(dataFolder() / "save.json") << R"({"tutorial_manager": {"tutorial1Completed": true,
      "tutorial2Completed": true, "tutorial3Completed": true}})";
  StartGame();
  game::PopupManager& popups = *game::PopupManager::Instance();
  const game::Popup* quit = popups.GetPopupById("level_quit");
  // The edit phase: the game-flow popup is on top, and the back key asks to quit.
  PressKey(engine::Key::Escape);
  RunFrames(30);
  EXPECT_EQ(quit->state(), game::Popup::State::Shown);
  PressKey(engine::Key::Escape);  // closes the quit popup: back to the level
  RunFrames(30);
  EXPECT_EQ(quit->state(), game::Popup::State::Hidden);
  EXPECT_NE(controller().currentLevelScreen(), nullptr);
  PressKey(engine::Key::Escape);
  RunFrames(30);
  PressKey(engine::Key::Enter);  // the quit popup's main button: home
  RunFrames(60);
  EXPECT_TRUE(HomeShown());
  PressKey(engine::Key::Escape);  // nothing to close at home and no level to quit
  RunFrames(30);
  EXPECT_EQ(quit->state(), game::Popup::State::Hidden);

  // Won, and the back key on the completed popup claims the reward, once.
  const std::size_t mark = log().lines().size();
  ASSERT_TRUE(TapButton("btnPlay"));
  ASSERT_TRUE(RunUntilLayout(mark));
  const game::CoinAmount reward = levels().GetLevelRewardCoin();
  const game::CoinAmount before = game::CoinManager::Instance()->GetCoinCount();
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1, 20.0f));
  for (int frame = 0; frame < 600 && !ButtonLayout("buttonClaim"); ++frame)
    RunFrames(1);
  PressKey(engine::Key::Escape);
  PressKey(engine::Key::Escape);
  RunFrames(300);
  EXPECT_EQ(game::CoinManager::Instance()->GetCoinCount(), before + reward);
  EXPECT_TRUE(HomeShown());
}

}  // namespace
}  // namespace loftwing::testing

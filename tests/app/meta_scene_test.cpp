// The meta scene as a player uses it: its pages turned by their tabs and the challenges' unlock
// announcement answered, every tap where a layout line put the button.

#include "app/meta_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/meta_pages.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/backend.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/challenges/challenge_manager.h"
#include "game/progression/feature_progress/feature_progress_controller.h"
#include "game/ui/feature_progress/feature_progress_ui.h"
#include "game/ui/widgets/tabber.h"
#include "game_session.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using Menu = game::GameConstants::MENU_SYSTEM_EVENTS;

class MetaSceneTest : public HeadlessTest {
 protected:
  // Starts the scene for a player who has completed `completedLevels` levels.
  void Start(int completedLevels) {
    std::ofstream(dataFolder() / "save.json") << nlohmann::json{
        {"level_manager",
         {{"level_index_total", completedLevels},
          {"level_index", completedLevels}}}}.dump();
    backend_ = BootHeadless(runtime(), app::kMetaSceneName);
    ASSERT_TRUE(backend_);
    RunFrames(1);
    events = &EventLog::Attach(runtime(), {Menu::CHALLENGE_UNLOCK_CLICKED});
    ASSERT_TRUE(RunUntilButton("tabChallenges"));
  }

  // Screen pixels of the button the newest "layout button NAME" line placed.
  std::optional<glm::vec2> ButtonAt(const std::string& name) {
    const std::string pattern = "layout button " + name + " %f %f frame %llu";
    std::optional<glm::vec2> found;
    for (const LogLine& line : log().lines()) {
      glm::vec2 at{0.0f};
      unsigned long long frame = 0;
      if (std::sscanf(line.message.c_str(), pattern.c_str(), &at.x, &at.y, &frame) == 3) {
        const glm::vec2 screen = input().screenSize();
        found = glm::vec2(at.x * screen.x, (1.0f - at.y) * screen.y);
      }
    }
    return found;
  }
  bool RunUntilButton(const std::string& name) {
    for (int frame = 0; frame < 600 && !ButtonAt(name); ++frame)
      RunFrames(1);
    return ButtonAt(name).has_value();
  }
  void Tap(const std::string& name) {
    ASSERT_TRUE(RunUntilButton(name)) << name;
    const std::size_t before = log().lines().size();
    RunFrames(engine::ScriptTap(input(), *ButtonAt(name)) + 1);
    tapLine_ = before;
  }
  // Whether a "layout button NAME" line came after the last tap.
  bool LoggedSinceTap(const std::string& name) {
    const std::string prefix = "layout button " + name + " ";
    for (std::size_t i = tapLine_; i < log().lines().size(); ++i) {
      if (log().lines()[i].message.rfind(prefix, 0) == 0)
        return true;
    }
    return false;
  }

  engine::Input& input() { return *runtime().GetSystem<engine::Input>(); }
  app::MetaPageTabs& pages() {
    return *runtime().scenes().FindFirstObjectOfType<app::MetaPageTabs>();
  }
  int Page() { return pages().tabber->activePanel; }
  const game::Popup& Unlock() {
    return *game::PopupManager::Instance()->GetPopupById(
        std::string(game::Name(game::PopupId::challenge_unlock)));
  }

  EventLog* events = nullptr;

 private:
  std::unique_ptr<engine::PlatformBackend> backend_;
  std::size_t tapLine_ = 0;
};

TEST_F(MetaSceneTest, EachPageShowsWhatTheSavedProgressSaysAndLogsItsButtons) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  EXPECT_EQ(Page(), app::MetaPageTabs::kWheelPage);
  EXPECT_TRUE(ButtonAt("spinnerButton"));
  EXPECT_FALSE(ButtonAt("tabWheel")) << "the page on show has no tab to press";
  EXPECT_FALSE(ButtonAt("buttonAction")) << "no challenge is within reach on level 1";
  // The gauge leads to the first feature from the start, before any level has been played.
  auto* gauge = dynamic_cast<game::FeatureProgressUI*>(pages().pieces.gauge->progressUI.get());
  ASSERT_NE(gauge, nullptr);
  RunFrames(90);
  EXPECT_TRUE(gauge->gameObject().activeInHierarchy());
  EXPECT_EQ(gauge->textTitle->text, "Prize wheel");
  EXPECT_EQ(gauge->textProgress->text, "0%");
  // A new player's row on the board: one under the starting rank, which is stored.
  EXPECT_EQ(game::GameManager::Instance()->LeaderboardOrderNumber, 599);

  struct Turn {
    const char* tab;
    int page;
    std::vector<const char*> logged;
  };
  const Turn turns[] = {
      {"tabChallenges", app::MetaPageTabs::kChallengePage, {"tabWheel", "tabLeaderboard"}},
      {"tabLeaderboard", app::MetaPageTabs::kLeaderboardPage, {"tabWheel", "tabChallenges"}},
      {"tabWheel",
       app::MetaPageTabs::kWheelPage,
       {"tabChallenges", "tabLeaderboard", "spinnerButton"}},
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.tab);
    Tap(turn.tab);
    RunFrames(2);
    EXPECT_EQ(Page(), turn.page);
    for (const char* name : turn.logged)
      EXPECT_TRUE(LoggedSinceTap(name)) << name;
  }
}

TEST_F(MetaSceneTest, TheUnlockAnnouncementComesOnceAndItsActionOpensTheChallenges) {
  ASSERT_NO_FATAL_FAILURE(Start(2));  // on level 3, where the first challenge goes on sale
  ASSERT_TRUE(RunUntilButton("buttonAction"));
  EXPECT_TRUE(ButtonAt("buttonNoThanks"));
  EXPECT_EQ(Page(), app::MetaPageTabs::kWheelPage);
  Tap("buttonAction");
  RunFrames(60);
  EXPECT_EQ(events->Count(Menu::CHALLENGE_UNLOCK_CLICKED), 1);
  EXPECT_EQ(Unlock().state(), game::Popup::State::Hidden);
  EXPECT_EQ(Page(), app::MetaPageTabs::kChallengePage);
  EXPECT_TRUE(LoggedSinceTap("challenge_1")) << "the entry on sale can be bought";
  EXPECT_TRUE(game::ChallengeManager::Instance()->challenge_unlock_showed);

  // Counted again (the page shown again): the announcement has had its one showing.
  Tap("tabWheel");
  Tap("tabChallenges");
  RunFrames(30);
  EXPECT_EQ(Unlock().state(), game::Popup::State::Hidden);
  EXPECT_EQ(log().Count("layout button buttonAction"), 1u);
}

TEST_F(MetaSceneTest, NoThanksOnlyClosesTheAnnouncement) {
  ASSERT_NO_FATAL_FAILURE(Start(2));
  Tap("buttonNoThanks");
  RunFrames(60);
  EXPECT_EQ(Unlock().state(), game::Popup::State::Hidden);
  EXPECT_EQ(events->Count(Menu::CHALLENGE_UNLOCK_CLICKED), 0);
  EXPECT_EQ(Page(), app::MetaPageTabs::kWheelPage);
}

}  // namespace
}  // namespace loftwing::testing

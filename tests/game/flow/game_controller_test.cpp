/*
 * Runs the level flow from a small game scene and checks when level screens are built, replaced
 * and removed, and which results count. A set-up goes through timed steps, first the clear delay
 * and then the screen delay, so the tests move by frame counts worked out from the controller's
 * own constants. An attempt takes one result, and a play-on or a new level screen opens the way
 * for the next. A newer set-up replaces one that is still waiting. The event log, the children of
 * the level container and the popups show the outcome.
 */
#include "game/flow/game_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flight/flight_rig.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/flow/level_screen_template.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::GameConstants;
using game::GameController;
using game::LevelManager;
using Events = GameConstants::LEVEL_EVENTS;

// Frames of 1/60 s for a delay, with one to spare.
int FramesFor(float seconds) {
  // The cast drops the fraction, so the extra frame also makes up for that: 0.1 s gives 6 + 1 = 7
  // frames and 5 s gives 301.
  return static_cast<int>(seconds * 60.0f) + 1;
}

class GameControllerTest : public HeadlessTest {
 protected:
  // The game scene's flow objects; with `failedPopup` the "level_failed" popup is registered.
  void Launch(bool failedPopup) {
    // Registered before the scene loads, so the templates are there when the controller builds its
    // first level screen.
    game::RegisterLevelScreenTemplate(runtime().templates());
    game::RegisterFlightTemplates(runtime().templates());
    // The flag is captured by value, because the registry keeps this function beyond the call to
    // Launch.
    runtime().scenes().Register("Game", [failedPopup](engine::Scene& scene) {
      engine::Runtime& rt = scene.runtime();
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("GameManager").AddComponent<game::GameManager>();
      auto& popups = scene.CreateObject("PopupManager").AddComponent<game::PopupManager>();
      engine::Canvas& canvas = engine::Canvas::Create(rt, "Popups");
      engine::RectTransform& flow =
          engine::RectTransform::Create(rt, "GameFlow", &canvas.transform());
      popups.popupInfos.push_back({"game_flow", &flow.gameObject().AddComponent<game::Popup>()});
      if (failedPopup) {
        engine::RectTransform& card =
            engine::RectTransform::Create(rt, "LevelFailed", &canvas.transform());
        popups.popupInfos.push_back(
            {"level_failed", &card.gameObject().AddComponent<game::Popup>()});
      }
      engine::RectTransform& caption =
          engine::RectTransform::Create(rt, "QuitCaption", &canvas.transform());
      // The container and the caption are set before the level manager gets the controller, so a
      // set-up finds both in place.
      auto& gameController = scene.CreateObject("GameController").AddComponent<GameController>();
      gameController.levelContainer = &scene.CreateObject("LevelContainer");
      gameController.levelQuitPopupLevelTxt = &caption.gameObject().AddComponent<engine::Text>();
      scene.CreateObject("LevelManager").AddComponent<LevelManager>().gameController =
          &gameController;
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    // Attached after the first frame, which is early enough: the first level starts after the
    // screen delay, and its LEVEL_STARTED is still counted.
    events = &EventLog::Attach(runtime(),
                               {Events::LEVEL_STARTED, game::PopupManager::Events::POPUP_OPENED});
    controller = runtime().scenes().FindFirstObjectOfType<GameController>();
    levels = LevelManager::Instance();
  }

  // Counts what hangs in the container, so an old screen left beside a new one would show up as 2.
  int ScreensOnStage() const {
    return static_cast<int>(controller->levelContainer->transform().childCount());
  }
  int FailedPopupsOpened() const {
    return events->Count(game::PopupManager::Events::POPUP_OPENED, "level_failed");
  }
  // Without a sender, a result counts for the screen on stage and is ignored when there is none.
  void Result(const char* event, engine::GameObject* sender = nullptr) {
    game::EventManager::TriggerEvent(event, game::EventParam({.paramObj = sender}));
  }

  EventLog* events = nullptr;
  GameController* controller = nullptr;
  LevelManager* levels = nullptr;
};

// The first set-up finds an empty stage and waits for the screen delay alone. The next one has an
// old screen to clear and takes both delays. Level numbers are the index plus one, so index 0
// starts as level 1.
TEST_F(GameControllerTest, TheFirstLevelIsBuiltAtOnceAndLaterOnesAfterTheClearDelay) {
  Launch(true);
  RunFrames(FramesFor(GameController::kLevelScreenDelay));
  ASSERT_EQ(events->Count(Events::LEVEL_STARTED), 1);
  EXPECT_EQ(events->Last(Events::LEVEL_STARTED)->param.paramInt, 1);
  EXPECT_EQ(events->Last(Events::LEVEL_STARTED)->param.paramStr, "Level");
  EXPECT_EQ(controller->levelQuitPopupLevelTxt->text, "Level 1");
  ASSERT_NE(controller->currentLevelScreen(), nullptr);
  EXPECT_EQ(ScreensOnStage(), 1);

  // The completion moves the index on, so it has to come before the set-up that reads it.
  levels->LevelCompleted();
  controller->SetupGame(levels->totalLevelIndex, game::LevelType::Normal);
  // FramesFor has one frame to spare, so taking off three stops two frames before the clear delay
  // ends.
  RunFrames(FramesFor(GameController::kClearDelay) - 3);
  EXPECT_EQ(ScreensOnStage(), 1) << "the old screen stays until the clear delay is over";
  // Puts back the three frames held out above and adds the wait for the new screen.
  RunFrames(FramesFor(GameController::kLevelScreenDelay) + 3);
  EXPECT_EQ(events->Count(Events::LEVEL_STARTED), 2);
  EXPECT_EQ(events->Last(Events::LEVEL_STARTED)->param.paramInt, 2);
  EXPECT_EQ(ScreensOnStage(), 1);
}

// The second failure and the completion arrive while the first failure stands, so neither opens a
// popup or moves the index. A play-on lifts that block, and the next failure opens the popup a
// second time.
TEST_F(GameControllerTest, OnlyTheFirstResultOfAnAttemptCountsUntilAPlayOn) {
  Launch(true);
  RunFrames(FramesFor(GameController::kLevelScreenDelay));
  game::Popup* failed = game::PopupManager::Instance()->GetPopupById("level_failed");
  engine::GameObject& screen = controller->currentLevelScreen()->gameObject();

  Result(Events::LEVEL_FAILED, &screen);
  Result(Events::LEVEL_FAILED, &screen);
  Result(Events::LEVEL_COMPLETED);
  EXPECT_EQ(FailedPopupsOpened(), 1);
  EXPECT_EQ(levels->totalLevelIndex, 0) << "a completion after the failure is dropped";

  // Half a second for the popup to open, and the same again after the hide, so that it is closed
  // before the next failure asks for it.
  RunFrames(30);
  failed->Hide(false);
  RunFrames(30);
  Result(Events::LEVEL_PLAY_ON);
  Result(Events::LEVEL_FAILED, &screen);
  EXPECT_EQ(FailedPopupsOpened(), 2);
}

TEST_F(GameControllerTest, ResultsFromAScreenThatIsNoLongerOnStageAreIgnored) {
  Launch(true);
  RunFrames(FramesFor(GameController::kLevelScreenDelay));
  // Kept to show that the old screen is destroyed, and used below as a sender that no longer
  // exists.
  engine::Ref<engine::GameObject> old(controller->currentLevelScreen()->gameObject());
  engine::GameObject& stranger = runtime().CreateObject("Elsewhere");

  Result(Events::LEVEL_FAILED, &stranger);
  // The sender exists but does not belong to the screen on stage, so the attempt stays without a
  // result.
  EXPECT_FALSE(controller->levelCheck) << "a sender outside the level screen";

  levels->LevelTryAgainClicked();
  // Long enough for the retry to remove the old screen but not for the next one to be built, which
  // takes the clear and screen delays as well.
  RunFrames(FramesFor(0.1f));
  EXPECT_FALSE(old.alive());
  // A sender that is gone names no screen on stage.
  game::EventManager::TriggerEvent(Events::LEVEL_FAILED, game::EventParam({.paramObj = old}));
  Result(Events::LEVEL_FAILED);
  Result(Events::LEVEL_COMPLETED);
  EXPECT_FALSE(controller->levelCheck) << "no screen is on stage while the next one is built";

  RunFrames(FramesFor(GameController::kClearDelay + GameController::kLevelScreenDelay));
  ASSERT_NE(controller->currentLevelScreen(), nullptr);
  Result(Events::LEVEL_FAILED, &controller->currentLevelScreen()->gameObject());
  EXPECT_TRUE(controller->levelCheck);
  // Of all the failures sent in this test, just the last one, from the new screen, opened the
  // popup.
  EXPECT_EQ(FailedPopupsOpened(), 1);
}

// Asks for three set-ups, each while the one before it is still waiting, and expects a single new
// start. Without the cancelling, each would build its own screen and raise the LEVEL_STARTED count
// past 2.
TEST_F(GameControllerTest, ANewerSetupCancelsOneStillPending) {
  Launch(true);
  RunFrames(FramesFor(GameController::kLevelScreenDelay));
  // The longest path: a retry waits 0.1 s before its set-up goes through the two delays.
  const float setupTime = 0.1f + GameController::kClearDelay + GameController::kLevelScreenDelay;

  // Retry pressed twice, then a set-up asked for directly while both wait.
  levels->LevelTryAgainClicked();
  // Three frames are 0.05 s, inside the retry's first wait of 0.1 s, so the second press finds the
  // first still pending.
  RunFrames(3);
  levels->LevelTryAgainClicked();
  RunFrames(2);
  controller->SetupGame(0, game::LevelType::Normal);
  // Twice the longest path, so a set-up that had not been cancelled would have had time to show
  // itself.
  RunFrames(2 * FramesFor(setupTime));
  EXPECT_EQ(events->Count(Events::LEVEL_STARTED), 2);
  EXPECT_EQ(ScreensOnStage(), 1);

  // A system update drops the set-up still waiting and leaves the stage empty.
  controller->SetupGame(0, game::LevelType::Normal);
  RunFrames(3);
  // Comes three frames into the set-up, while it is still waiting. The unchanged start count and
  // the empty container show that it did not go on afterwards.
  controller->SystemUpdate();
  RunFrames(2 * FramesFor(setupTime));
  EXPECT_EQ(events->Count(Events::LEVEL_STARTED), 2);
  EXPECT_EQ(ScreensOnStage(), 0);
  EXPECT_EQ(controller->currentLevelScreen(), nullptr);
}

// With no popup registered there is nothing to press, so after a failure the level has to wait and
// not start over by itself. A retry still works and begins a new attempt, whose failure meets the
// missing popup again but does not repeat the message.
TEST_F(GameControllerTest, WithoutTheResultPopupsTheLevelWaitsAndSaysSoOnce) {
  Launch(false);
  RunFrames(FramesFor(GameController::kLevelScreenDelay));
  const int aWhile = FramesFor(5.0f);

  Result(Events::LEVEL_FAILED);
  RunFrames(aWhile);
  EXPECT_EQ(log().Count("No popup \"level_failed\" is registered"), 1u);
  EXPECT_EQ(events->Count(Events::LEVEL_STARTED), 1) << "nothing leads on by itself";

  levels->LevelTryAgainClicked();
  RunFrames(aWhile);
  Result(Events::LEVEL_FAILED);
  Result(Events::LEVEL_COMPLETED);  // the attempt already has its result
  RunFrames(aWhile);
  EXPECT_EQ(log().Count("No popup \"level_failed\" is registered"), 1u) << "said once";
  EXPECT_EQ(events->Count(Events::LEVEL_STARTED), 2);
  // The completion came after the failure and was dropped, so the player is still on the first
  // level.
  EXPECT_EQ(levels->totalLevelIndex, 0);
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Runs the feature gauge and the leaderboard page over real managers, with no screen, and checks
 * what they display. Launch loads a scene holding the managers and then makes the canvas, so it
 * has to come first in a test, before a piece is built on that canvas. The gauge is moved on by
 * completing a level, sending the level's start event and calling Refresh; the board is created,
 * updated and then animated by an event. Frames are run between a change and its check, because
 * the percentage and the climbing row take time to arrive.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/feature_progress/feature_progress_controller.h"
#include "game/progression/feature_progress/feature_progress_manager.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/ui/feature_progress/feature_progress_ui.h"
#include "game/ui/leaderboard/leaderboard_page.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

constexpr int kSecondsOfFrames = 60;

// The managers the gauge and the board read, and a canvas to place them on.
class MetaPiecesTest : public HeadlessTest {
 protected:
  // The scene's builder captures its own copy of the features, so the list does not have to
  // outlive this call. An empty list is allowed, as the leaderboard test shows.
  void Launch(std::vector<game::FeatureProgressModel> features) {
    runtime().scenes().Register("Game", [features](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("GameManager")
          .AddComponent<game::GameManager>()
          .startingLeaderboardOrderNum = 600;
      scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
      scene.CreateObject("Features").AddComponent<game::FeatureProgressManager>().features =
          features;
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    canvas = engine::Canvas::Create(runtime(), "Canvas").rectTransform();
  }

  // Sends the event only and leaves LevelManager as it is, so a test that moves on a level calls
  // LevelCompleted first and passes the new number here.
  static void StartLevel(int number) {
    game::EventManager::TriggerEvent(game::GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                                     game::EventParam({.paramInt = number, .paramStr = "Level"}));
  }

  engine::RectTransform* canvas = nullptr;
};

TEST_F(MetaPiecesTest, TheGaugeFillsOverItsRangeAndRevealsAtItsLastLevel) {
  game::FeatureProgressModel wheel;
  // The range runs from level 1 to level 5, five levels, so each one completed is worth 100 / 5 =
  // 20 percent.
  wheel.FeatureInfo = {"Prize wheel", game::FeatureIconKind::Gift, 1, 5};
  Launch({wheel});
  game::FeatureProgressController& controller = game::BuildFeatureGauge(*canvas, {0.0f, 0.0f});
  // The controller holds its view through a more general type; the cast reaches the gauge's own
  // texts and gives null if another kind of view was built.
  auto* gauge = dynamic_cast<game::FeatureProgressUI*>(controller.progressUI.get());
  ASSERT_NE(gauge, nullptr);
  EXPECT_FALSE(gauge->gameObject().activeSelf());  // no feature is active before a level starts
  StartLevel(1);
  controller.Refresh(0);
  EXPECT_TRUE(gauge->gameObject().activeSelf());
  EXPECT_EQ(gauge->textTitle->text, "Prize wheel");
  RunFrames(2 * kSecondsOfFrames);
  EXPECT_EQ(gauge->textProgress->text, "0%");

  // Covers 20, 40, 60 and 80 percent. The fifth level stays out of the loop because it reveals the
  // feature instead of resting on a number.
  for (int completed = 1; completed <= 4; ++completed) {
    game::LevelManager::Instance()->LevelCompleted();
    StartLevel(completed + 1);
    controller.Refresh();
    RunFrames(2 * kSecondsOfFrames);
    EXPECT_EQ(gauge->textProgress->text, std::to_string(20 * completed) + "%");
  }
  game::LevelManager::Instance()->LevelCompleted();
  controller.Refresh();
  // Halfway through the count the shown number must have left 80 without passing 100; the second
  // wait lets it finish and the icon replace the text.
  RunFrames(kSecondsOfFrames);  // the count from 80 has begun
  EXPECT_GT(gauge->shownPercent(), 80);
  EXPECT_LE(gauge->shownPercent(), 100);
  RunFrames(kSecondsOfFrames);
  EXPECT_FALSE(gauge->textProgress->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(gauge->imgIcon->color.a, 1.0f);
  EXPECT_TRUE(game::FeatureProgressManager::Instance()->Features()[0].FeatureCompleted);
  controller.Refresh();
  EXPECT_FALSE(gauge->gameObject().activeSelf());  // nothing left to unlock
}

TEST_F(MetaPiecesTest, ThePageShowsEveryRowAndThePlayerClimbsToItsNewPlace) {
  Launch({});
  game::LeaderboardController& controller = game::BuildLeaderboardPage(*canvas);
  auto* page = dynamic_cast<game::LeaderboardPage*>(controller.view.get());
  ASSERT_NE(page, nullptr);
  // Replaces the 600 set in Launch, before CreateBoard builds anything from it.
  game::GameManager::Instance()->startingLeaderboardOrderNum = 30;  // no push back
  game::GameManager::Instance()->LeaderboardOrderNumber = 30;
  controller.CreateBoard(0);
  controller.UpdateBoard(1);
  const game::LeaderboardBoard& board = *controller.board();
  ASSERT_LT(board.rank(), 10);

  std::vector<engine::Text*> labels;
  page->gameObject().GetComponentsInChildren(labels);
  std::vector<engine::Text*> ranks;
  for (engine::Text* label : labels) {
    // Rank labels are found by the object name "order", so renaming that object would make the
    // count below fail.
    if (label->gameObject().name() == "order")
      ranks.push_back(label);
  }
  ASSERT_EQ(ranks.size(), board.slots().size() - 1 + 1 + game::LeaderboardBoard::kPodiumRows);
  // std::stoi throws on text that does not begin with a number, so a blank label fails the test
  // too.
  for (engine::Text* rank : ranks)
    EXPECT_GE(std::stoi(rank->text), 1) << "a row shows no rank, or one below 1";

  game::EventManager::TriggerEvent(game::GameConstants::MENU_SYSTEM_EVENTS::LEADERBOARD_ANIMATION,
                                   game::EventParam());
  RunFrames(3 * kSecondsOfFrames);
  engine::GameObject* me = nullptr;
  engine::GameObject* selected = nullptr;
  // Counts the rows other than "userMe", since the increment is not reached for that one. A
  // selected slot of 4 is therefore the fifth such row, wherever the player's row sits among the
  // children.
  int index = 0;
  for (engine::Transform* row : page->content->transform().children()) {
    if (row->gameObject().name() == "userMe")
      me = &row->gameObject();
    else if (index++ == board.selectedSlot())
      selected = &row->gameObject();
  }
  ASSERT_TRUE(me != nullptr && selected != nullptr);
  // The climb ends with the player's row exactly one row pitch below the selected one.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*me)->anchoredPosition().y,
                  engine::RectTransform::Of(*selected)->anchoredPosition().y -
                      game::LeaderboardPage::kRowPitch);
  EXPECT_FALSE(controller.canPlayAnimation);  // once per update
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Drives the flight scene, from the pad to the level-end popup, mainly with taps and pulls, and
 * checks events, labels and popups against each other. A test prepares its course, save or popup
 * variant first, calls StartGame, pulls, and then runs frames until a named event arrives. Event
 * and log counts build up over a session, so repeated steps wait for the earlier count plus one.
 * Checks that something must not happen run extra frames first, to give it time to show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flight/hud/glider_distance_ui.h"
#include "game/flight/hud/speedometer.h"
#include "game/flight/landing/flag.h"
#include "game/flight/landing/flight_summary_canvas.h"
#include "game/flight/landing/game_flow_popup.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game_session.h"

namespace loftwing::testing {
namespace {

using game::GameConstants;
using Gameplay = GameConstants::GAMEPLAY_EVENTS;
using Level = GameConstants::LEVEL_EVENTS;
using Names = std::vector<std::string>;

// The events of `names`, in the order they came, each once per arrival.
Names Only(const EventLog& log, const Names& names) {
  Names kept;
  for (const std::string& name : log.Names()) {
    if (std::find(names.begin(), names.end(), name) != names.end())
      kept.push_back(name);
  }
  return kept;
}

// A group whose object was destroyed counts as not shown, and so does one under an inactive
// parent; its transparency is not looked at.
bool Shown(const engine::Ref<engine::CanvasGroup>& group) {
  return group.alive() && group->gameObject().activeInHierarchy();
}

class GameSceneTest : public GameSessionTest {};

TEST_F(GameSceneTest, LevelOneIsPlayedWithPointerEventsOnly) {
  StartGame();
  const std::optional<Layout> layout = LastLayout();
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->frame, runtime().time().frameCount()) << "reported as soon as input works";
  EXPECT_EQ(log().Count("layout glider"), 1u);

  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Gameplay::GLIDER_LAUNCHED, 1, 3.0f));
  RunFrames(30);
  const game::Speedometer& meter = speedometer();
  EXPECT_GT(meter.speed, 1.0f) << "the speedometer reads the flying glider";
  EXPECT_EQ(meter.speedLabel->text, game::Speedometer::SpeedText(meter.speed));

  ASSERT_TRUE(RunUntilEvent(Gameplay::GLIDER_BODY_SETTLED));
  // One more frame lets both distance labels take in the settled glider before they are compared.
  RunFrames(1);
  const std::string shownDistance = summary().distanceText->text;
  EXPECT_EQ(distanceDisplay().distanceText->text, shownDistance);
  int distance = 0;
  // sscanf returns the number of values read, so 1 means a leading number was found; the text
  // after it is not checked by this.
  ASSERT_EQ(std::sscanf(shownDistance.c_str(), "%d m", &distance), 1) << shownDistance;
  EXPECT_GT(distance, 10);

  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED));
  // LEVEL_COMPLETED is in the filter but not in the expected list, so a win during the same flight
  // would fail this too.
  EXPECT_EQ(
      Only(*events, {Gameplay::GLIDER_LAUNCHED, Gameplay::GLIDER_CRASHED,
                     Gameplay::GLIDER_BODY_SETTLED, Gameplay::FLAG_PLACED,
                     Gameplay::FLAG_ANIMATION_ENDED, Level::LEVEL_FAILED, Level::LEVEL_COMPLETED}),
      (Names{Gameplay::GLIDER_LAUNCHED, Gameplay::GLIDER_CRASHED, Gameplay::GLIDER_BODY_SETTLED,
             Gameplay::FLAG_PLACED, Gameplay::FLAG_ANIMATION_ENDED, Level::LEVEL_FAILED}));
  // The income upgrade at its first level pays one coin a metre on level 1.
  game::FlightSummaryCanvas& shown = summary();
  EXPECT_EQ(shown.incomeText->text, "1.0x");
  EXPECT_EQ(shown.rewardText->text,
            game::GameManager::AbbreviateNumber(static_cast<float>(distance)));
  EXPECT_EQ(SaveNow()["game_stats_manager"]["last_flight_distance"], distance);
  // The log tells the flight in the same order, for runs driven from outside.
  std::vector<std::string> told;
  for (const LogLine& line : log().lines()) {
    if (line.message.find("[Flight] ") != std::string::npos)
      told.push_back(line.message);
  }
  // Three lines exactly: a repeated crash or settle line would show up here.
  ASSERT_EQ(told.size(), 3u);
  EXPECT_NE(told[0].find("launched frame "), std::string::npos) << told[0];
  EXPECT_NE(told[1].find("crashed frame "), std::string::npos) << told[1];
  EXPECT_NE(told[2].find("settled at " + std::to_string(distance) + " m frame "), std::string::npos)
      << told[2];
}

TEST_F(GameSceneTest, AHeightBoughtOnThePadGivesTheLayoutAgainWhereTheGliderNowWaits) {
  StartGame();
  const std::optional<Layout> before = LastLayout();
  ASSERT_TRUE(before);
  // The log's length before the purchase marks where to look, so the layout from the start is not
  // taken for the new one.
  const std::size_t since = log().lines().size();
  ASSERT_TRUE(TapButton("powerup_Height"));
  ASSERT_TRUE(RunUntilLayout(since));
  const std::optional<Layout> after = LastLayout();
  ASSERT_TRUE(after);
  EXPECT_GT(after->frame, before->frame);
  // Screen y grows downwards, so higher means a smaller y.
  EXPECT_LT(after->glider.y, before->glider.y) << "the lifted glider stands higher on screen";
  EXPECT_EQ(after->tapToFly, before->tapToFly);
  // A pull from the new place launches it.
  TapToFlyAndLaunch();
  EXPECT_TRUE(RunUntilEvent(Gameplay::GLIDER_LAUNCHED, 1, 3.0f));
}

TEST_F(GameSceneTest, CrossingTheFinishLineCompletesTheLevelWithNoFlagOrSummary) {
  // A course whose finish line lies within an unsteered launch's reach.
  UseShortCourse(25.0f);
  StartGame();
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1, 20.0f));
  // Four seconds more, so that a flag or a failure coming late would still land in the list below.
  RunFrames(static_cast<int>(4.0f / kFrameTime));
  EXPECT_EQ(
      Only(*events, {Gameplay::GLIDER_FINISH_LEVEL, Level::LEVEL_COMPLETED, Gameplay::FLAG_PLACED,
                     Gameplay::FLAG_ANIMATION_ENDED, Level::LEVEL_FAILED}),
      (Names{Gameplay::GLIDER_FINISH_LEVEL, Level::LEVEL_COMPLETED}));
  // The index counts from 0, so 1 stands for level 2, the number the start event gives below.
  EXPECT_EQ(levels().totalLevelIndex, 1);
  ASSERT_TRUE(TapButton("buttonClaim"));
  ASSERT_TRUE(TapButton("btnPlay")) << "back on the home screen";
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, 2, 5.0f));
  EXPECT_EQ(events->Last(Level::LEVEL_STARTED)->param.paramInt, 2);
}

TEST_F(GameSceneTest, TheQuitPopupNamesTheLevelBeingPlayed) {
  UseShortCourse(25.0f);
  StartGame();
  game::PopupManager& popups = *game::PopupManager::Instance();
  // The same label object is read again after the level change, so it must live on across levels.
  const engine::Text* caption = controller().levelQuitPopupLevelTxt.get();
  ASSERT_NE(caption, nullptr);
  popups.Show("level_quit");
  RunFrames(30);
  EXPECT_TRUE(caption->gameObject().activeInHierarchy());
  EXPECT_TRUE(caption->transform().IsChildOf(popups.GetPopupById("level_quit")->transform()));
  EXPECT_EQ(caption->text, "Level 1");
  popups.Hide("level_quit", true);

  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1, 20.0f));
  ASSERT_TRUE(TapButton("buttonClaim"));
  ASSERT_TRUE(TapButton("btnPlay"));
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, 2, 5.0f));
  // The popup was not shown again: the caption follows the level even while hidden.
  EXPECT_EQ(caption->text, "Level 2");
}

TEST_F(GameSceneTest, ThePullHintAndControlsGoTheMomentTheGliderIsLaunched) {
  StartGame();
  // The cast gives null when the popup is missing or of another type, and the assertion stops the
  // test before it is used.
  auto* flow =
      dynamic_cast<game::GameFlowPopup*>(game::PopupManager::Instance()->GetPopupById("game_flow"));
  ASSERT_NE(flow, nullptr);
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Gameplay::LAUNCH_MODE, 1, 3.0f));
  RunFrames(40);
  // Without seeing the hint first, its absence after the launch would prove nothing.
  ASSERT_TRUE(Shown(flow->containerBack)) << "the hint shows while the glider is pulled back";
  ASSERT_TRUE(RunUntilEvent(Gameplay::GLIDER_LAUNCHED, 1, 3.0f));
  // Checked with no frames run after the event, so a hint that only starts to fade at launch would
  // fail.
  EXPECT_FALSE(Shown(flow->containerBack));
  EXPECT_FALSE(Shown(flow->containerTapToFly));
  RunFrames(60);
  EXPECT_FALSE(Shown(flow->containerBack)) << "no fade brings it back";
}

TEST_F(GameSceneTest, NoPopupsCloseButtonSitsOnItsRibbon) {
  StartGame();
  auto named = [](const game::Popup& popup, const std::string& name) {
    std::vector<engine::Image*> images;
    popup.gameObject().GetComponentsInChildren(images, true);
    std::vector<const engine::RectTransform*> rects;
    for (engine::Image* image : images) {
      if (image->gameObject().name() == name)
        rects.push_back(image->rectTransform());
    }
    return rects;
  };
  // Counts what the loops find, since they would pass without checking anything if no image had
  // these names.
  int closes = 0;
  for (const game::PopupInfo& info : game::PopupManager::Instance()->popupInfos) {
    // Both sit on the card, centred on their positions.
    for (const engine::RectTransform* close : named(*info.popup.get(), "Close")) {
      ++closes;
      for (const engine::RectTransform* tail : named(*info.popup.get(), "tail")) {
        // The distance between centres less half of both sizes, per axis; above 0 on either axis
        // means no overlap. A 60 by 60 button at (200, 300) and a 300 by 80 ribbon at (0, 300)
        // give x = 200 - 180 = 20 and y = 0 - 70 = -70, which passes; with the button at (150,
        // 300) x is -30 and it fails.
        const glm::vec2 gap = glm::abs(close->anchoredPosition() - tail->anchoredPosition()) -
                              (close->sizeDelta() + tail->sizeDelta()) * 0.5f;
        EXPECT_TRUE(gap.x > 0.0f || gap.y > 0.0f) << info.popupId;
      }
    }
  }
  EXPECT_GE(closes, 2) << "the lives and quit popups have one";
}

TEST_F(GameSceneTest, TheFlagAndSummaryDieWithTheirLevelScreen) {
  // A retry before the level has a result finds no level record to report to analytics.
  log().ExpectError("There is no level event data!!!");
  StartGame();
  // Restart while the flag swings, then while the summary counts up.
  for (const char* restartOn : {Gameplay::FLAG_PLACED, Gameplay::FLAG_ANIMATION_ENDED}) {
    SCOPED_TRACE(restartOn);
    // Both passes share one session, so counts are taken anew and each wait is for one more than
    // before.
    const int flights = events->Count(Level::LEVEL_STARTED);
    const std::size_t layouts = log().Count("layout glider");
    TapToFlyAndLaunch();
    ASSERT_TRUE(RunUntilEvent(restartOn, events->Count(restartOn) + 1));
    // Taken after the awaited event: 0 in the first pass, so a flag that finishes its swing later
    // is caught, and 1 in the second, whose own event is already in.
    const int ended = events->Count(Gameplay::FLAG_ANIMATION_ENDED);
    levels().LevelTryAgainClicked();
    ASSERT_TRUE(RunUntilEvent(Level::LEVEL_STARTED, flights + 1, 3.0f));
    RunFrames(static_cast<int>(4.0f / kFrameTime));
    EXPECT_EQ(events->Count(Gameplay::FLAG_ANIMATION_ENDED), ended);
    EXPECT_EQ(events->Count(Level::LEVEL_FAILED), 0);
    // Only the new screen may hang under the container; a second child would be the old one left
    // behind.
    EXPECT_EQ(controller().levelContainer->transform().childCount(), 1u);
    EXPECT_EQ(log().Count("layout glider"), layouts + 1) << "the new level is ready to fly";
  }
}

TEST_F(GameSceneTest, APlayOnTakesTheFlagAwayAndGivesAFreshGliderToFly) {
  gameScene.failedPopup = app::FailedPopupVariant::PlayOn;
  StartGame();
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED));
  game::Flag* flag = screen().gameObject().GetComponentInChildren<game::Flag>();
  ASSERT_NE(flag, nullptr);

  ASSERT_TRUE(TapButton("buttonPlayOn"));
  ASSERT_EQ(events->Count(Level::LEVEL_PLAY_ON), 1);
  RunFrames(static_cast<int>(3.0f / kFrameTime));
  // The flag is switched off but not destroyed, so the pointer found before the play-on can still
  // be read.
  EXPECT_FALSE(flag->gameObject().activeSelf());
  EXPECT_EQ(events->Count(Gameplay::GLIDER_RESPAWNED), 1);
  EXPECT_EQ(game::PopupManager::Instance()->GetPopupById("game_flow")->state(),
            game::Popup::State::Shown);
  EXPECT_FALSE(Shown(summary().distanceGroup));
  EXPECT_FALSE(Shown(speedometer().container));
  EXPECT_EQ(events->Count(Level::LEVEL_STARTED), 1) << "the same attempt goes on";

  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Gameplay::GLIDER_LAUNCHED, 2, 3.0f));
  RunFrames(30);
  EXPECT_GT(speedometer().speed, 1.0f) << "the displays follow the fresh glider";
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED, 2));
  EXPECT_EQ(events->Count(Gameplay::FLAG_PLACED), 2);

  // The coins paid for the play-on and the revive reached analytics.
  std::ifstream file(dataFolder() / "analytics.jsonl");
  std::vector<nlohmann::json> sent;
  for (std::string line; std::getline(file, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    // Other events share the file; only these two are kept, in the order they were written.
    if (event["sink"] == "events" &&
        (event["name"] == "game_spend_coin" || event["name"] == "level_revived"))
      sent.push_back(event["params"]);
  }
  ASSERT_EQ(sent.size(), 2u);
  // Whole objects are compared, so any further key fails, and key names are case-sensitive: this
  // event has `Level_number`, the level events `level_number`.
  EXPECT_EQ(sent[0], (nlohmann::json{{"level_name", "Level 1"},
                                     {"Level_number", 1},
                                     {"type", "play_on_bought"},
                                     {"amount", 50}}));
  EXPECT_EQ(sent[1]["type"], "coin");
}

TEST_F(GameSceneTest, TheRewardSaturatesFarIntoTheGame) {
  // Seventy levels in, the income multiplier has doubled past any coin amount (and the challenges'
  // announcement is long answered).
  std::ofstream(dataFolder() / "save.json")
      << R"({"level_manager": {"level_index_total": 69, "level_index": 0,)"
      << R"( "level_index_multiplier": 3, "max_level_count": 20},)"
      << R"( "challenge_manager": {"challenge_unlock_showed": true}})";
  StartGame();
  // Index 69, counted from 0, is the seventieth level.
  EXPECT_EQ(levels().currLevelIndex, 69);
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED));
  EXPECT_EQ(summary().CalculateRewardAmount(), std::numeric_limits<std::int64_t>::max());
  // The largest 64-bit amount is 9223372036854775807; in millions that is 9223372036854.775807,
  // and the label cuts it to three decimals where rounding would give .776.
  EXPECT_EQ(summary().rewardText->text, "9223372036854.775M");
}

}  // namespace
}  // namespace loftwing::testing

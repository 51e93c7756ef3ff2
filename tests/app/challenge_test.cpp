// Challenges played as a player plays them: the list hosted in the game scene, its buttons tapped
// where the layout lines put them, the flights launched through pointer events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/glider/glider_part.h"
#include "game/flow/cut_scene_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "game/progression/challenges/challenge_controller.h"
#include "game/progression/challenges/challenge_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/ui/level_end/level_failed_popup.h"
#include "game/ui/menu/menu_system_ui_controller.h"
#include "game/ui/screens/challenge_list.h"
#include "game/ui/top_bar/coin_container.h"
#include "game_session.h"

namespace loftwing::testing {
namespace {

using game::ChallengeState;
using Level = game::GameConstants::LEVEL_EVENTS;
using Menu = game::GameConstants::MENU_SYSTEM_EVENTS;

constexpr int kChallengeReward = 333;
constexpr int kChallengePrice = 60;

class ChallengeTest : public GameSessionTest {
 protected:
  // The game's assets with level 1 (and 2) as short as `finishZ`, and one challenge flown on a
  // copy of level 1's course, its finish at `challengeFinishZ`, on sale from level `levelReach`.
  // The player has seen the announcement that challenges are open.
  void UseChallenge(float finishZ, float challengeFinishZ, int price = kChallengePrice,
                    int levelReach = 1) {
    // The short course comes first, because the challenge's files are then written inside the
    // folder it lays out.
    UseShortCourse(finishZ);
    const std::filesystem::path folder = dataFolder() / "short_course" / "ChallengeData";
    // remove takes a single entry and, for a symbolic link, the link and not its target; it throws
    // on a folder that still has files in it. The folder made next belongs to this test alone, so
    // the level and list written below do not land in the shipped assets.
    std::filesystem::remove(folder);
    std::filesystem::create_directories(folder);
    nlohmann::json level = nlohmann::json::parse(std::ifstream(
        std::filesystem::path(LOFTWING_ASSETS_DIR) / "LevelData/LevelDatabase_1.json"));
    // Only the finish line differs from level 1, so a challenge can be made longer or shorter than
    // the normal level without a second course to maintain.
    level["level"]["levelScreens"][0]["course"]["finishLineZ"] = challengeFinishZ;
    std::ofstream(folder / "Challenge_1.json") << level.dump();
    WriteList(nlohmann::json{{"challenges",
                              {{{"levelReach", levelReach},
                                {"priceCount", price},
                                {"rewardCount", kChallengeReward},
                                {"level", "ChallengeData/Challenge_1"}}}}}
                  .dump());
    // This replaces the whole save, so a test that needs another one must write or delete it after
    // UseChallenge and before the game starts.
    std::ofstream(dataFolder() / "save.json")
        << R"({"challenge_manager": {"challenge_unlock_showed": true}})";
  }
  void WriteList(const std::string& text) {
    // Opening the stream empties the file, so a later call replaces the list rather than adding to
    // it. The game has to start after the last call to see it.
    std::ofstream(dataFolder() / "short_course" / "ChallengeData" / "ChallengeList.json") << text;
  }

  // The game on its home screen, turned to the challenges page.
  void Start() {
    StartAtHome();
    challenges = &EventLog::Attach(
        runtime(), {Level::LEVEL_STARTED, Menu::CHALLENGE_PLAY_CLICKED, Menu::CHALLENGE_STARTED,
                    Menu::CHALLENGE_COMPLETED, Menu::CHALLENGE_FAILED});
    ShowList();
  }
  void ShowList() { ASSERT_TRUE(TapButton("bottombar_Challenge")); }
  int PageShown() {
    return runtime().scenes().FindFirstObjectOfType<game::MenuSystemUIController>()->currentPage();
  }
  void PlayChallenge() {
    // An ASSERT in a helper leaves only the helper: the calling test carries on after a failed tap
    // and fails at its own next check.
    ASSERT_TRUE(TapButton("challenge_1"));
    // The target count is worked out after the tap has returned, so this relies on the click event
    // coming some frames later, when the button's pulse is over. An event already counted by then
    // would make it wait for another.
    ASSERT_TRUE(RunUntilChallengeEvent(Menu::CHALLENGE_PLAY_CLICKED,
                                       challenges->Count(Menu::CHALLENGE_PLAY_CLICKED) + 1));
  }
  bool RunUntilChallengeEvent(const std::string& name, int count) {
    // The count is tested before each frame, so an event that has already come costs no frames.
    // The limit of 600 turns a missing event into a false result instead of an endless loop.
    for (int i = 0; i < 600 && challenges->Count(name) < count; ++i)
      RunFrames(1);
    return challenges->Count(name) >= count;
  }
  // Waits for a level on stage reporting its layout after log line `since`.
  void AwaitLevel(std::size_t since) { ASSERT_TRUE(RunUntilLayout(since)); }
  // A position in the log, to be taken before the action whose lines are awaited; taken later, it
  // could lie behind the very line the wait looks for.
  std::size_t Mark() { return log().lines().size(); }
  // Needs a list that loaded: with no challenges there is no element 0.
  game::ChallengeModel& model() { return game::ChallengeManager::Instance()->GetChallenges()[0]; }
  game::CoinAmount Coins() { return game::CoinManager::Instance()->GetCoinCount(); }
  int Hearts() { return game::HeartManager::Instance()->GetHeartCount(); }

  static void EventManagerTrigger(const std::string& name) {
    game::EventManager::TriggerEvent(name, game::EventParam({.paramInt = 0}));
  }

  const game::Popup& Unlock() {
    // Dereferences the lookup without a test, so it may be called only once the game has started
    // and the popup is registered.
    return *game::PopupManager::Instance()->GetPopupById(
        std::string(game::Name(game::PopupId::challenge_unlock)));
  }

  static constexpr int kHomePage = 1;
  static constexpr int kChallengePage = 2;

  // Null until Start, or the test itself, attaches the log; RunUntilChallengeEvent and
  // PlayChallenge need it set.
  EventLog* challenges = nullptr;
};

TEST_F(ChallengeTest, BoughtFailedReplayedForAHeartAndCompletedPayingItsOwnReward) {
  // With both finishes at 25 a full pull wins, while the short pull used further down still fails.
  UseChallenge(25.0f, 25.0f);
  Start();
  RunFrames(2);
  EXPECT_TRUE(log().Contains("layout button challenge_1"));
  EXPECT_EQ(model().state, ChallengeState::OnSale);
  const game::CoinAmount start = Coins();

  // Two taps on buy within its pulse: bought once.
  DoubleTap("challenge_1");
  RunFrames(30);
  // The exact balance shows a single purchase: two would have taken 120 rather than 60.
  EXPECT_EQ(Coins(), start - kChallengePrice);
  EXPECT_EQ(model().state, ChallengeState::New);

  // A new challenge plays for no heart; a second tap during its start neither starts it again nor
  // opens the heart popup.
  const int hearts = Hearts();
  std::size_t mark = Mark();
  DoubleTap("challenge_1");
  RunFrames(40);
  // The popup is fetched whether or not it is shown, so its state can prove that it stayed away;
  // hence the null check before it is used.
  const game::Popup* heartPopup = game::PopupManager::Instance()->GetPopupById("heart_get");
  ASSERT_NE(heartPopup, nullptr);
  EXPECT_EQ(challenges->Count(Menu::CHALLENGE_PLAY_CLICKED), 1);
  EXPECT_NE(heartPopup->state(), game::Popup::State::Shown);
  EXPECT_NE(heartPopup->state(), game::Popup::State::Showing);
  EXPECT_EQ(Hearts(), hearts);

  ASSERT_TRUE(RunUntilChallengeEvent(Menu::CHALLENGE_STARTED, 1));
  EXPECT_EQ(challenges->Last(Menu::CHALLENGE_STARTED)->param.paramInt, 1);
  // A challenge announces itself by CHALLENGE_STARTED alone, so whatever counts normal levels by
  // LEVEL_STARTED is not misled. The count has to stay 0 until btnPlay is tapped near the end of
  // this test.
  EXPECT_EQ(challenges->Count(Level::LEVEL_STARTED), 0) << "no level start for a challenge";
  AwaitLevel(mark);
  EXPECT_EQ(controller().levelQuitPopupLevelTxt->text, "Challenge1");
  // The glider of the player's current normal level: its parts and flight values.
  game::GliderController& glider =
      *screen().gameObject().GetComponentInChildren<game::GliderController>();
  ASSERT_NE(glider.GetBodyPart(), nullptr);
  EXPECT_TRUE(glider.GetBodyPart()->gameObject().activeSelf());
  const game::GliderPartItemSO* part = game::GliderEvolveManager::Instance()->GetCurrPartSO();
  ASSERT_NE(part, nullptr);
  // The flight values are compared with the part the evolve manager holds as current, so the
  // challenge must set up its glider from the player's progress and not keep defaults.
  EXPECT_FLOAT_EQ(glider.gliderFlyingSystem->stallAngle, part->stallAngle);
  EXPECT_FLOAT_EQ(glider.gliderFlyingSystem->liftCoefficient, part->liftCoefficient);

  // Failed: a short pull does not reach the finish.
  const std::optional<Layout> layout = LastLayout();
  ASSERT_TRUE(layout);
  // The finger lets go only 0.02 below the glider, against the full pull of the winning flight.
  TapToFlyAndLaunch(layout->glider.y + 0.02f);
  // The level's own failure event still fires in a challenge; the challenge's event is awaited
  // separately after it.
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED, 1, 30.0f));
  ASSERT_TRUE(RunUntilChallengeEvent(Menu::CHALLENGE_FAILED, 1));
  EXPECT_EQ(model().state, ChallengeState::Failed);
  mark = Mark();
  ASSERT_TRUE(TapButton("buttonTryAgain"));
  for (int frame = 0; frame < 600 && !ButtonLayout("challenge_1"); ++frame)
    RunFrames(1);
  ASSERT_TRUE(ButtonLayout("challenge_1")) << "back home on the challenges page";
  RunFrames(20);  // the failed popup fades out over the list
  EXPECT_EQ(PageShown(), kChallengePage);
  EXPECT_EQ(challenges->Count(Level::LEVEL_STARTED), 0);

  // Replayed for one heart, and won.
  mark = Mark();
  PlayChallenge();
  // The heart goes at the moment of the play click, before the challenge has started. The first
  // play, when the state was New, left the count alone.
  EXPECT_EQ(Hearts(), hearts - 1);
  ASSERT_TRUE(RunUntilChallengeEvent(Menu::CHALLENGE_STARTED, 2));
  AwaitLevel(mark);
  // Read after the challenge is on stage, so that only what the win pays can change the balance
  // from here on.
  const game::CoinAmount beforeWin = Coins();
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1, 20.0f));
  ASSERT_TRUE(RunUntilChallengeEvent(Menu::CHALLENGE_COMPLETED, 1));
  // For this one challenge the started event carried 1 and the completed event carries 0: the two
  // numbers cannot be compared with each other.
  EXPECT_EQ(challenges->Last(Menu::CHALLENGE_COMPLETED)->param.paramInt, 0);
  EXPECT_EQ(model().state, ChallengeState::Completed);
  EXPECT_EQ(levels().totalLevelIndex, 0) << "a challenge never moves the normal level on";
  ASSERT_TRUE(TapButton("buttonClaim"));
  ASSERT_TRUE(TapButton("bottombar_Home")) << "back home on the challenges page";
  ASSERT_TRUE(TapButton("btnPlay"));
  // The first LEVEL_STARTED of the whole test: the play button on the home page must lead back to
  // the normal level, not to the challenge played last.
  ASSERT_TRUE(RunUntilChallengeEvent(Level::LEVEL_STARTED, 1));
  RunFrames(60);
  // Exact on purpose: 333 and nothing more, so the win must not pay a normal level's coins on top.
  EXPECT_EQ(Coins(), beforeWin + kChallengeReward);
  EXPECT_EQ(levels().currLevelType, game::LevelType::Normal);
  EXPECT_EQ(levels().currLevelIndex, 0);
  const nlohmann::json saved = SaveNow();
  // The save holds the state as a number; 3 is the Completed checked above.
  EXPECT_EQ(saved["challenge_manager"]["challenge_0"]["state"], 3);
  EXPECT_EQ(saved["level_manager"]["level_index_total"], 0);
}

TEST_F(ChallengeTest, TheUnlockAnnouncementComesHomeWithTheLevelThatOpensTheChallenges) {
  // A reach of 2 keeps the challenge off sale on level 1, so finishing that level is what opens
  // it.
  UseChallenge(25.0f, 25.0f, kChallengePrice, 2);
  std::filesystem::remove(dataFolder() / "save.json");  // a new player: never announced
  StartGame();
  EXPECT_EQ(Unlock().state(), game::Popup::State::Hidden) << "no challenge on sale on level 1";
  TapToFlyAndLaunch();
  ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1, 20.0f));
  // Sixty frames give an announcement that comes too early the time to show itself before the
  // check.
  RunFrames(60);
  EXPECT_EQ(Unlock().state(), game::Popup::State::Hidden) << "not over the level's own end";
  ASSERT_TRUE(TapButton("buttonClaim"));

  // Home on level 2, where the challenge goes on sale: announced over the level map.
  for (int frame = 0; frame < 600 && !ButtonLayout("buttonAction"); ++frame)
    RunFrames(1);
  // Both buttons have to be laid out: the announcement can be declined as well as followed. This
  // test follows it, which must turn the home page to the challenges.
  ASSERT_TRUE(ButtonLayout("buttonNoThanks"));
  EXPECT_EQ(PageShown(), kHomePage);
  EXPECT_TRUE(controller().MenuShown());
  EXPECT_EQ(model().state, ChallengeState::OnSale);
  ASSERT_TRUE(TapButton("buttonAction"));
  RunFrames(60);
  EXPECT_EQ(Unlock().state(), game::Popup::State::Hidden);
  EXPECT_EQ(PageShown(), kChallengePage);
  EXPECT_TRUE(ButtonLayout("challenge_1")) << "the entry on sale can be bought";
  // The flag is what keeps the announcement from returning; the rest of the test goes into a level
  // and back home to prove it.
  EXPECT_EQ(SaveNow()["challenge_manager"]["challenge_unlock_showed"], true);

  // Once per save: not again the next time home comes back.
  ASSERT_TRUE(TapButton("bottombar_Home"));
  const std::size_t mark = Mark();
  ASSERT_TRUE(TapButton("btnPlay"));
  AwaitLevel(mark);
  QuitToHome();
  RunFrames(60);
  // One line in the whole log, the one from the first showing, means that the popup was not laid
  // out again.
  EXPECT_EQ(log().Count("layout button buttonAction"), 1u);
}

TEST_F(ChallengeTest, AChallengesLoadingNamesTheChallengeAndItsStartBringsTheCoinCounter) {
  UseChallenge(25.0f, 25.0f);
  Start();
  DoubleTap("challenge_1");
  RunFrames(30);
  ASSERT_EQ(model().state, ChallengeState::New);
  // As a home screen would leave it: the counter out of view.
  game::EventManager::TriggerEvent(game::GameConstants::MENU_EVENTS::PLAY_COIN_CONTAINER_SLIDE,
                                   game::EventParam({.paramBool = false}));
  auto* coins = runtime().scenes().FindFirstObjectOfType<game::CoinContainer>();
  auto* overlay = runtime().scenes().FindFirstObjectOfType<game::CutSceneController>();
  ASSERT_TRUE(coins != nullptr && overlay != nullptr);
  // The counter has to be out of view beforehand, or finding it in view at the end would prove
  // nothing.
  ASSERT_FALSE(coins->currInScreenInfo);
  PlayChallenge();
  // The loading overlay is up only for a while, so it is polled frame by frame and its text is
  // read as soon as it is active.
  for (int i = 0; i < 120 && !overlay->cutSceneCanvas->activeSelf(); ++i)
    RunFrames(1);
  ASSERT_TRUE(overlay->cutSceneCanvas->activeSelf());
  EXPECT_EQ(overlay->textLoading->text, "Challenge 1\n LOADING");
  ASSERT_TRUE(RunUntilChallengeEvent(Menu::CHALLENGE_STARTED, 1));
  EXPECT_TRUE(coins->currInScreenInfo);
}

// The play-on popup keeps the price of its last showing: a failed challenge must price its own
// first play-on, not charge what the last normal level's second play-on cost.
TEST_F(ChallengeTest, AFailedChallengesPlayOnIsPricedAfresh) {
  // The variant has to be chosen before StartGame, which builds the scene with it.
  gameScene.failedPopup = app::FailedPopupVariant::PlayOn;
  // A finish at 200 is out of reach, so the flights fail on both the level and the challenge. The
  // price of 0 keeps the purchase out of the coin sums.
  UseChallenge(200.0f, 200.0f, 0);
  StartGame();
  // This test begins in a level through StartGame and not through Start, so it has to attach the
  // challenge log itself.
  challenges =
      &EventLog::Attach(runtime(), {Menu::CHALLENGE_PLAY_CLICKED, Menu::CHALLENGE_STARTED});
  auto* playOn = dynamic_cast<game::LevelFailedPopup*>(
      game::PopupManager::Instance()->GetPopupById("level_failed"));
  ASSERT_NE(playOn, nullptr);
  // failures is the running total over the whole test, not per level: 1 and 2 on the normal level,
  // 3 in the challenge.
  auto failAndShow = [&](int failures) {
    TapToFlyAndLaunch();
    ASSERT_TRUE(RunUntilEvent(Level::LEVEL_FAILED, failures, 30.0f));
    for (int i = 0; i < 600 && !ButtonLayout("buttonPlayOn"); ++i)
      RunFrames(1);
    ASSERT_TRUE(ButtonLayout("buttonPlayOn"));
  };
  failAndShow(1);
  EXPECT_EQ(playOn->textPrice->text, "50");
  ASSERT_TRUE(TapButton("buttonPlayOn"));
  // Three seconds' worth of frames for the glider to be back and ready before the next launch.
  RunFrames(static_cast<int>(3.0f / kFrameTime));
  failAndShow(2);
  // The second play-on of one attempt costs 100. The popup now holds that price, and it is left by
  // trying again, so the challenge meets it in this state.
  EXPECT_EQ(playOn->textPrice->text, "100");
  std::size_t mark = Mark();
  ASSERT_TRUE(TapButton("buttonTryAgain"));
  AwaitLevel(mark);
  QuitToHome();

  ShowList();
  ASSERT_TRUE(TapButton("challenge_1"));  // bought for nothing
  RunFrames(30);
  mark = Mark();
  PlayChallenge();
  ASSERT_TRUE(RunUntilChallengeEvent(Menu::CHALLENGE_STARTED, 1));
  AwaitLevel(mark);
  const game::CoinAmount before = Coins();
  failAndShow(3);
  EXPECT_EQ(playOn->textPrice->text, "50");
  ASSERT_TRUE(TapButton("buttonPlayOn"));
  RunFrames(10);
  // The coins charged must match the price shown: 50, not the 100 of the popup's last showing.
  EXPECT_EQ(Coins(), before - 50);
  // One play-on in the normal level and one in the challenge; the second failure ended in a try
  // again.
  EXPECT_EQ(events->Count(Level::LEVEL_PLAY_ON), 2);
}

TEST_F(ChallengeTest, ChallengeDataThatCannotBeUsedIsRefusedAndTheGamePlaysOn) {
  struct Case {
    const char* name;
    std::string list;
    const char* level;  // the challenge's level file, when the case writes one
    const char* reason;
  };
  // The fields the first and third cases share are all valid, so the reason logged can only come
  // from the part each case spoils.
  const std::string entry =
      R"("priceCount": 10, "rewardCount": 20, "level": "ChallengeData/Challenge_1")";
  const Case cases[] = {
      {"reach out of range", R"({"challenges": [{"levelReach": 0, )" + entry + "}]}", nullptr,
       "challenges[0].levelReach: expected an integer in [1, 1000], got 0"},
      {"not JSON", "{\"challenges\": [", nullptr, "ChallengeData/ChallengeList"},
      {"a level whose course breaks a rule",
       R"({"challenges": [{"levelReach": 1, )" + entry + "}]}",
       R"({"level": {"levelScreens": [{"template": "LevelScreen", "course": {"width": 1000}}]}})",
       "challenge 1: ChallengeData/Challenge_1: level.levelScreens[0].course.width"},
      {"a level that is missing",
       R"({"challenges": [{"levelReach": 1, "priceCount": 1, "rewardCount": 1, "level": "ChallengeData/Nowhere"}]})",
       nullptr, "ChallengeData/Nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before left files in ChallengeData, which the plain remove in UseChallenge would
    // refuse to delete.
    std::filesystem::remove_all(dataFolder() / "short_course");
    UseChallenge(25.0f, 25.0f);
    // Comes after UseChallenge, which has just written a valid list and level; a case with no
    // level text keeps that valid level.
    WriteList(c.list);
    if (c.level != nullptr)
      std::ofstream(dataFolder() / "short_course" / "ChallengeData" / "Challenge_1.json")
          << c.level;
    // A completed challenge from an earlier run, which a list that loads again must still find.
    std::ofstream(dataFolder() / "save.json")
        << R"({"challenge_manager":{"challenge_unlock_showed":true,"challenge_0":{"state":3}}})";
    // The error has to be announced before Start, because the list is read while the game starts.
    log().ExpectError("The challenge list cannot be used");
    Start();
    EXPECT_TRUE(log().Contains(c.reason)) << c.reason;
    EXPECT_TRUE(game::ChallengeManager::Instance()->GetChallenges().empty());
    RunFrames(2);
    EXPECT_FALSE(ButtonLayout("challenge_1"));
    // A challenge start that names no challenge sets the normal level up instead.
    log().ExpectError("Challenge 1 has no level screen");
    const std::size_t mark = Mark();
    // The event carries index 0, which the log reports as Challenge 1. With an empty list nothing
    // answers to it, and the game must fall back instead of stopping on an empty stage.
    EventManagerTrigger(Menu::CHALLENGE_PLAY_CLICKED);
    AwaitLevel(mark);
    EXPECT_EQ(levels().currLevelType, game::LevelType::Normal);
    TapToFlyAndLaunch();
    ASSERT_TRUE(RunUntilEvent(Level::LEVEL_COMPLETED, 1, 20.0f)) << "level 1 still plays";
    const nlohmann::json saved = SaveNow();
    // The save is written anew while no challenge is loaded, yet the old entry must come through
    // unchanged: a broken list must not cost the player finished challenges.
    EXPECT_EQ(saved["challenge_manager"]["challenge_0"]["state"], 3);
    EXPECT_EQ(saved["challenge_manager"]["challenge_unlock_showed"], true);
  }
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Tests the loading overlay shown between levels, and with it two small helpers, the debug keys
 * and the sub-level indicator. The fixture builds the few objects they need by hand, without
 * loading a game scene. CUT_SCENE_SET with true shows the overlay at once and writes the caption,
 * and with false it starts a short delay before hiding. A new show during that delay has to cancel
 * the hide.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/cut_scene_controller.h"
#include "game/flow/level_debug.h"
#include "game/flow/level_manager.h"
#include "game/flow/sub_level_controller.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::EventManager;
using game::EventParam;
using game::GameConstants;

class CutSceneTest : public HeadlessTest {
 protected:
  // The references are filled in before any frame runs. The overlay and its camera start switched
  // off, so a test that finds them on knows that the event did it.
  CutSceneTest() {
    runtime().CreateObject("EventManager").AddComponent<EventManager>();
    levels = &runtime().CreateObject("LevelManager").AddComponent<game::LevelManager>();
    overlay = &engine::Canvas::Create(runtime(), "CutSceneCanvas").gameObject();
    caption = &engine::RectTransform::Create(runtime(), "Caption", &overlay->transform())
                   .gameObject()
                   .AddComponent<engine::Text>();
    camera = &runtime().CreateObject("CutSceneCam").AddComponent<engine::Camera>();
    auto& controller = runtime().CreateObject("CutScene").AddComponent<game::CutSceneController>();
    controller.cutSceneCanvas = overlay;
    controller.textLoading = caption;
    controller.cutSceneCam = camera;
    overlay->SetActive(false);
    camera->setEnabled(false);
  }

  static void Send(bool show) {
    EventManager::TriggerEvent(GameConstants::GameEvents::CUT_SCENE_SET,
                               EventParam({.paramBool = show}));
  }

  // Plain pointers, as the runtime owns the objects and they last as long as the fixture.
  game::LevelManager* levels;
  engine::GameObject* overlay;
  engine::Text* caption;
  engine::Camera* camera;
};

// The caption counts from one, so index 4 reads as level 5. Changing the index to 9 before the
// second show makes a rewritten caption visible, as it would then read level 10.
TEST_F(CutSceneTest, OverlayShowsAtOnceAndHidesAfterATenthOfARealSecond) {
  levels->totalLevelIndex = 4;
  Send(true);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(camera->enabled());
  EXPECT_EQ(caption->text, "Level 5\n LOADING");

  levels->totalLevelIndex = 9;
  Send(true);  // already shown: nothing changes, not even the caption
  EXPECT_EQ(caption->text, "Level 5\n LOADING");

  runtime().time().setTimeScale(0.0f);  // the delay runs in real time
  Send(false);
  // Five frames are about 0.083 s, just short of the delay, and the two that follow bring it to
  // about 0.117 s, just past it. With the time scale at zero, a delay in game time would not end.
  RunFrames(5);
  EXPECT_TRUE(overlay->activeSelf());
  RunFrames(2);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(camera->enabled());
}

TEST_F(CutSceneTest, ANewLevelsLoadingIsNotHiddenByTheLastOnesPendingHide) {
  Send(true);
  Send(false);
  // Two frames are about 0.033 s, so the hide is still waiting when the next show arrives.
  RunFrames(2);
  Send(true);
  // A third of a second, well past the moment the old hide was due.
  RunFrames(20);
  EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(CutSceneTest, DebugKeysCompleteOrFailTheLevel) {
  auto& input = *runtime().GetSystem<engine::Input>();  // the canvas brought it
  runtime().CreateObject("Debug").AddComponent<game::LevelDebug>();
  std::vector<std::string> results;
  // Both handlers write to one list, so it keeps the order of the results as well as their number.
  // The recorder is declared before the subscriptions and therefore outlives them, since locals
  // are destroyed in reverse order.
  struct Recorder {
    std::vector<std::string>* out;
    void Completed(const EventParam&) { out->push_back("completed"); }
    void Failed(const EventParam&) { out->push_back("failed"); }
  } recorder{&results};
  const auto completed = EventManager::Subscribe(GameConstants::LEVEL_EVENTS::LEVEL_COMPLETED,
                                                 {&recorder, &Recorder::Completed});
  const auto failed = EventManager::Subscribe(GameConstants::LEVEL_EVENTS::LEVEL_FAILED,
                                              {&recorder, &Recorder::Failed});
  // Both key presses are handed in before any frame runs. The expected list then shows that C was
  // handled before F and that each press gave one result.
  input.KeyDown(engine::Key::C);
  input.KeyUp(engine::Key::C, 1);
  input.KeyDown(engine::Key::F, 2);
  input.KeyUp(engine::Key::F, 3);
  RunFrames(6);
  EXPECT_EQ(results, (std::vector<std::string>{"completed", "failed"}));
}

// No level is set up here, so the indicator has no screens to show and its first frame hides the
// row. Opening the result popup afterwards has to cope with the empty item list.
TEST_F(CutSceneTest, TheSubLevelIndicatorHidesForALevelWithOneScreen) {
  engine::GameObject& row = runtime().CreateObject("SubLevels");
  auto& indicator = runtime().CreateObject("Indicator").AddComponent<game::SubLevelController>();
  indicator.containerSublevels = &row;
  RunFrames(1);
  EXPECT_FALSE(row.activeSelf());
  EXPECT_TRUE(indicator.items.empty());
  EventManager::TriggerEvent(game::PopupManager::Events::POPUP_OPENED,
                             EventParam({.paramStr = "level_completed"}));
  EXPECT_TRUE(indicator.items.empty());
}

}  // namespace
}  // namespace loftwing::testing

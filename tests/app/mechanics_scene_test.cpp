// The mechanics scene played through scripted pointer and key events of the headless backend.

#include "app/mechanics_scene.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <glm/geometric.hpp>

#include "app/command_line.h"
#include "app/mechanics_stage.h"
#include "app/presentation.h"
#include "app/scene_assembly.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/backend.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/level_manager.h"
#include "game/mechanics/cursor_manager.h"
#include "game/mechanics/item_color_pick_manager.h"
#include "game/mechanics/item_target_manager.h"
#include "game/mechanics/path_creator.h"
#include "game/mechanics/projectile_aim.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::ItemColors;
using Aim = game::ProjectileAim::ProjectileEvents;
using Params = game::ProjectileAim::ProjectileParameters;
using Targets = game::ItemTargetManager::Events;

// Boots the mechanics scene on the headless backend and hands each test a scene whose buttons are
// laid out. The input helpers queue pointer and key events at frame offsets, and these take effect
// only as RunFrames plays the frames, so a check has to follow the frames its input needs. What
// the scene did is then read from the event log, the stage's status line and the managers' own
// state.
class MechanicsSceneTest : public HeadlessTest {
 protected:
  MechanicsSceneTest() {
    app::CommandLine options;
    options.headless = true;
    auto backend = app::SetUpPresentation(runtime(), options);
    EXPECT_TRUE(backend) << backend.error();
    backend_ = std::move(backend).value();
    app::ServicesOptions services;
    services.consentPreset = game::ConsentAnswer::Accepted;
    // The consent answer goes into the preferences before the boot scene loads, so that the boot
    // finds it already given.
    app::ApplyServicesPresets(runtime().preferences(), services);
    app::RegisterScenes(runtime(), app::kMechanicsSceneName, services);
    runtime().scenes().LoadScene(app::kBootSceneName);
    RunFrames(1);
    // Attached after the first boot frame but before the wait below, so the events of the first
    // level's start are in the log. The first test counts on finding exactly one of each.
    events = &EventLog::Attach(
        runtime(), {Aim::PROJECTILE_DRAWN, Aim::PROJECTILE_THROWN, Targets::TARGETS_CREATED,
                    Targets::TARGET_COLLECTED, Targets::TARGET_UPDATED, Targets::TARGETS_CLEARED,
                    "LEVEL_STARTED"});
    // The wait ends at the first frame with a layout line for the button. The cap of 1200 frames
    // turns a scene that never comes up into a failure instead of an endless loop.
    for (int frame = 0; frame < 1200 && !ButtonAt("buttonClear"); ++frame)
      RunFrames(1);
    EXPECT_TRUE(ButtonAt("buttonClear")) << "the scene never laid out its buttons";
    RunFrames(1);
  }

  engine::Input& input() { return *runtime().GetSystem<engine::Input>(); }
  app::MechanicsStage& stage() {
    return *runtime().scenes().FindFirstObjectOfType<app::MechanicsStage>();
  }
  game::ProjectileAim& aim() { return *stage().aim; }
  game::PathCreator& path() { return *stage().path; }
  game::ItemTargetManager& targets() { return *game::ItemTargetManager::Instance(); }
  game::LevelManager& levels() { return *game::LevelManager::Instance(); }
  std::string Status() { return stage().status->text; }

  // Screen pixels of the button a "layout button" line placed.
  std::optional<glm::vec2> ButtonAt(const std::string& name) {
    // The name becomes part of the scan format, so a line counts only if it names this button and
    // all three numbers can be read after it. The frame number is read just to match the whole
    // line.
    const std::string pattern = "layout button " + name + " %f %f frame %llu";
    for (const LogLine& line : log().lines()) {
      glm::vec2 at{0.0f};
      unsigned long long frame = 0;
      if (std::sscanf(line.message.c_str(), pattern.c_str(), &at.x, &at.y, &frame) == 3) {
        const glm::vec2 screen = input().screenSize();
        // The line holds fractions of the screen with y running the other way from input pixels.
        // On a 1000 by 2000 screen, 0.25 and 0.1 become 250 and 1800. The first matching line
        // wins, so a later move of the button is not seen.
        return glm::vec2(at.x * screen.x, (1.0f - at.y) * screen.y);
      }
    }
    return std::nullopt;
  }
  void Tap(const std::string& button) {
    const std::optional<glm::vec2> at = ButtonAt(button);
    // A failure here returns from Tap only; the calling test goes on with its next line.
    ASSERT_TRUE(at);
    RunFrames(engine::ScriptTap(input(), *at) + 1);
  }
  // Projects through the main camera and drops the depth, which pointer events have no use for.
  static glm::vec2 ScreenOf(const glm::vec3& world) {
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  // The cursor's position is already in screen pixels, so it must not go through the camera as
  // ScreenOf does for world points.
  static glm::vec2 ScreenOfCursor(const engine::Image& cursor) {
    const glm::vec3 at = cursor.transform().position();
    return {at.x, at.y};
  }
  // Releases the O key: one red item collected by the test aid.
  void PressO() {
    input().KeyDown(engine::Key::O);
    // Queued one frame after the press, so that the two fall in separate frames.
    input().KeyUp(engine::Key::O, 1);
    RunFrames(3);
  }
  // Starts the level at `position` of the level list, `total` levels into the game.
  void StartLevelAt(int position, int total) {
    // SetupGame is given only the total, so the place in the list reaches the level through
    // levelIndex. Both have to be set before the call.
    levels().levelIndex = position;
    levels().totalLevelIndex = total;
    // The cast is to a reference: a controller that does not implement the interface throws
    // std::bad_cast here.
    dynamic_cast<game::ILevelController&>(*levels().gameController).SetupGame(total, {});
    RunFrames(1);
  }
  const EventLog::Entry& Last(const std::string& name) {
    // Searched from the back, so that the newest entry of that name is found when an event came
    // more than once.
    for (auto entry = events->entries.rbegin(); entry != events->entries.rend(); ++entry) {
      if (entry->name == name)
        return *entry;
    }
    ADD_FAILURE() << "no " << name;
    return events->entries.front();
  }
  // Reads the running countdown of the current level, not the level's stored record. It needs
  // currLevelTarget to be set, and an index past the targets throws.
  const game::ItemTargetModel& Target(std::size_t i) {
    return targets().currLevelTarget->itemTargets.at(i);
  }

  // Points at the log that Attach returned; the fixture does not own it.
  EventLog* events = nullptr;

 private:
  // Kept here so that the backend lasts for the whole test. As a member of the derived class it is
  // destroyed before anything HeadlessTest itself holds.
  std::unique_ptr<engine::PlatformBackend> backend_;
};

TEST_F(MechanicsSceneTest, LevelStartBringsTheLevelsTargetsAndCaption) {
  EXPECT_EQ(events->Count("LEVEL_STARTED"), 1);
  EXPECT_EQ(events->Count(Targets::TARGETS_CREATED), 1);
  ASSERT_TRUE(targets().currLevelTarget);
  EXPECT_EQ(Target(0).itemColor, ItemColors::Red);
  EXPECT_EQ(Target(0).itemCount, 3);
  EXPECT_EQ(Target(1).itemColor, ItemColors::AllColors);
  ASSERT_GE(stage().targetPills.size(), 2u);
  EXPECT_EQ(stage().targetPills[0].count->text, "3");
  EXPECT_TRUE(stage().targetPills[0].root->activeSelf());
  EXPECT_FALSE(stage().targetPills[2].root->activeSelf()) << "a pill per target only";
  // The stage answers "level" as a registered provider.
  bool found = false;
  // The caption is looked for among the scene's texts by its content, so the check does not depend
  // on which object shows it.
  for (const engine::Text* text : runtime().scenes().FindObjectsOfType<engine::Text>())
    found = found || text->text == "Level 1";
  EXPECT_TRUE(found);
  for (const char* button : {"buttonAim", "buttonDraw", "buttonClear"})
    EXPECT_TRUE(ButtonAt(button)) << button;
}

// Holds the pointer down, moves it so the aim steps its cursor onto `target` (screen pixels) one
// step a frame, and returns the frame count spent.
int SteerCursorTo(engine::Input& input, glm::vec2 from, glm::vec2 cursor, glm::vec2 target,
                  float step) {
  // Taken from the cursor, not from the finger, because the cursor sets off from its own place.
  // The two points must differ, as a zero vector has no direction.
  const glm::vec2 direction = glm::normalize(target - cursor);
  // Rounded to the nearest whole step: 100 px at 30 px a step is 3.33, so 3 steps, ending 10 px
  // short. The cursor can thus end up to half a step off the target.
  const int steps = static_cast<int>(glm::length(target - cursor) / step + 0.5f);
  input.PointerDown(0, from);
  for (int i = 1; i <= steps; ++i)
    input.PointerMove(0, from + direction * (3.0f * static_cast<float>(i)), i);
  // The press takes frame 0 and the moves frames 1 to `steps`, which makes one frame more than
  // there are moves.
  return steps + 1;
}

TEST_F(MechanicsSceneTest, AimStepsTowardsTheFingerFocusesItemsAndThrowsAtThem) {
  game::ProjectileAim& aiming = aim();
  engine::Image& cursor = *aiming.aimCursor;
  const glm::vec2 start = ScreenOfCursor(cursor);
  EXPECT_NEAR(start.x, input().screenSize().x * 0.5f, 1.0f) << "centred at start";
  // Copied, because it is still compared after the throw, when the stage's list may have changed.
  const app::MechanicsStage::Item item = stage().items.at(0);
  const glm::vec2 itemAt = ScreenOf(item.object->transform().position());
  // The finger moves only 3 px a frame: the cursor still steps a whole `sensitivity` each frame.
  const glm::vec2 finger = ButtonAt("buttonAim").value() + glm::vec2(0.0f, 500.0f);
  RunFrames(SteerCursorTo(input(), finger, start, itemAt, aiming.sensitivity));
  // The press reports once; the many moves after it add no further event.
  EXPECT_EQ(events->Count(Aim::PROJECTILE_DRAWN), 1);
  EXPECT_LT(glm::distance(ScreenOfCursor(cursor), itemAt), aiming.sensitivity);
  EXPECT_EQ(cursor.color, aiming.focusColor) << "over an item";
  EXPECT_TRUE(aiming.animator->GetBool("MouseDown"));
  // Read before the release, since the throw that follows collects the item and lowers the count.
  const int allBefore = Target(1).itemCount;

  // Released where the finger already is, so that the release itself does not shift the aim.
  input().PointerUp(0, input().lastPointerPosition());
  RunFrames(2);
  ASSERT_EQ(events->Count(Aim::PROJECTILE_THROWN), 1);
  const game::EventDictionary& thrown = Last(Aim::PROJECTILE_THROWN).param.paramDictionary;
  ASSERT_TRUE(thrown.contains(Params::HIT_COLLIDER));
  // any_cast must name the exact type stored, here a Ref; asking for a plain pointer would throw.
  EXPECT_EQ(std::any_cast<engine::Ref<engine::GameObject>>(thrown.at(Params::HIT_COLLIDER)).get(),
            item.object.get());
  EXPECT_TRUE(thrown.contains(Params::HIT_POINT));
  EXPECT_EQ(std::any_cast<engine::Ref<engine::GameObject>>(thrown.at(Params::PROJECTILE_SOURCE)),
            aiming.projectileSource);
  EXPECT_FALSE(aiming.animator->GetBool("MouseDown"));
  EXPECT_EQ(events->Count(Targets::TARGET_COLLECTED), 1) << "the hit item is collected";
  EXPECT_EQ(Target(1).itemCount, allBefore - 1) << "any colour counts";
  EXPECT_NE(Status().find("Collected a"), std::string::npos) << Status();
}

TEST_F(MechanicsSceneTest, AThrowAtNothingStillReportsAndTabsKeepTheirPresses) {
  // An empty mask matches no layer, so the throw finds nothing wherever the tap lands.
  aim().possibleTargetLayerMask = 0;
  const glm::vec2 open = ButtonAt("buttonAim").value() + glm::vec2(0.0f, 600.0f);
  RunFrames(engine::ScriptTap(input(), open) + 1);
  ASSERT_EQ(events->Count(Aim::PROJECTILE_THROWN), 1);
  EXPECT_TRUE(Last(Aim::PROJECTILE_THROWN).param.paramDictionary.empty());
  EXPECT_EQ(Status(), "Missed: nothing under the aim");

  // A tap on a tab switches the mode and neither aims nor draws.
  Tap("buttonDraw");
  // Still the one from the throw above: the tap on the tab added none.
  EXPECT_EQ(events->Count(Aim::PROJECTILE_DRAWN), 1);
  EXPECT_EQ(stage().mode(), app::MechanicsStage::Mode::Draw);
  EXPECT_FALSE(aim().aimCursor->gameObject().activeSelf());
  EXPECT_TRUE(path().points.empty());
  Tap("buttonAim");
  EXPECT_EQ(stage().mode(), app::MechanicsStage::Mode::Aim);
  EXPECT_EQ(events->Count(Aim::PROJECTILE_DRAWN), 1);
}

TEST_F(MechanicsSceneTest, PathTakesGroundPointsWithinReachAndResumesNearItsPoints) {
  Tap("buttonDraw");
  int reported = 0;
  std::size_t reportedSize = 0;
  // The callback holds this test's local variables by reference, so it is valid only while the
  // test body runs.
  path().onNewPathCreated = [&](const std::vector<glm::vec3>& points) {
    ++reported;
    reportedSize = points.size();
  };
  const glm::vec3 a(0.0f, 0.02f, 6.0f);  // on the pad
  // 2.45 m on is taken; 2.6 m beyond that is too far a jump.
  const std::vector<glm::vec3> stroke = {a, a + glm::vec3(2.45f, 0.0f, 0.0f),
                                         a + glm::vec3(5.05f, 0.0f, 0.0f)};
  input().PointerDown(0, ScreenOf(stroke[0]));
  input().PointerMove(0, ScreenOf(stroke[1]), 1);
  input().PointerMove(0, ScreenOf(stroke[2]), 2);
  input().PointerUp(0, ScreenOf(stroke[2]), 3);
  // The stroke takes frames 0 to 3; the fifth frame lets its result settle.
  RunFrames(5);
  ASSERT_EQ(path().points.size(), 2u);
  // The last point kept is the one at 2.45, so the one at 5.05 was dropped. The tolerance covers
  // the way from world to screen pixels and back to the ground.
  EXPECT_NEAR(path().points[1].x, 2.45f, 0.01f);
  EXPECT_NEAR(path().points[0].y, 0.02f + game::PathCreator::kLift, 1e-3f) << "just above the pad";
  EXPECT_EQ(path().lineRenderer->positionCount(), 2);
  // The report comes once for the whole stroke, with both points in it, not once for each point.
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(reportedSize, 2u);

  // Within 0.1 m of a point: neither added nor resumed.
  RunFrames(engine::ScriptTap(input(), ScreenOf(stroke[1] + glm::vec3(0.05f, 0.0f, 0.0f))) + 1);
  EXPECT_EQ(path().points.size(), 2u);
  EXPECT_EQ(reported, 1);
  // 0.5 m from the first point: the path starts again from the touch.
  RunFrames(engine::ScriptTap(input(), ScreenOf(a + glm::vec3(0.0f, 0.0f, 0.5f))) + 1);
  // The two old points are gone and only the touch is left, at z 6 + 0.5 = 6.5.
  ASSERT_EQ(path().points.size(), 1u);
  EXPECT_NEAR(path().points[0].z, 6.5f, 0.01f);
  EXPECT_EQ(reported, 2);

  Tap("buttonClear");
  EXPECT_TRUE(path().points.empty());
  EXPECT_EQ(path().lineRenderer->positionCount(), 0);
  EXPECT_EQ(Status(), "Path cleared");
}

TEST_F(MechanicsSceneTest, AReleaseThatNeverTouchedTheGroundReportsNoPath) {
  Tap("buttonDraw");
  int reported = 0;
  path().onNewPathCreated = [&](const std::vector<glm::vec3>&) { ++reported; };
  // The grass and its patches taken off the ground layer: presses find no ground.
  for (engine::BoxCollider* ground : runtime().scenes().FindObjectsOfType<engine::BoxCollider>())
    ground->gameObject().setLayer(0);
  RunFrames(1);
  RunFrames(engine::ScriptTap(input(), ScreenOf({0.0f, 0.0f, 6.0f})) + 1);
  EXPECT_TRUE(path().points.empty());
  // The callback stays silent on an empty path, although the pointer was released in draw mode.
  EXPECT_EQ(reported, 0);
}

TEST_F(MechanicsSceneTest, TheOKeyCountsTargetsDownUntilTheyAreCleared) {
  for (int i = 0; i < 3; ++i)
    PressO();
  EXPECT_EQ(events->Count(Targets::TARGET_UPDATED), 3);
  EXPECT_EQ(Target(0).itemCount, 0);
  EXPECT_EQ(Target(1).itemCount, 2) << "a red item counts for any colour too";
  // Red has reached 0 but any colour still wants 2, and the level is cleared only when both are
  // met.
  EXPECT_EQ(events->Count(Targets::TARGETS_CLEARED), 0);
  // Red is met: it stays at 0 while any colour goes on down.
  PressO();
  PressO();
  EXPECT_EQ(Target(0).itemCount, 0);
  EXPECT_EQ(Target(1).itemCount, 0);
  // Five red items in all: any colour went from 5 to 0, and red stopped at 0 after the third.
  EXPECT_EQ(events->Count(Targets::TARGETS_CLEARED), 1);
  EXPECT_TRUE(stage().clearedBanner->activeSelf());
  EXPECT_TRUE(log().Contains("All TARGETS_CLEARED"));
  EXPECT_EQ(stage().targetPills[0].count->text.find("OK") != std::string::npos, true);
  EXPECT_EQ(levels().levelIndex, 0) << "the level's own record is a copy";
  EXPECT_EQ(targets().FindTargets(0)->itemTargets[0].itemCount, 3);
}

TEST_F(MechanicsSceneTest, LaterPassesFindTheLevelsOwnChancesAndTargets) {
  const int levelCount = levels().maxLevelCount;
  ASSERT_GT(levelCount, 2);
  // The second level again, in a random pass well past the first: by its place in the list.
  StartLevelAt(1, levelCount + 7);
  ASSERT_TRUE(targets().currLevelTarget);
  EXPECT_EQ(Target(0).itemColor, ItemColors::Green);
  auto& picker = *game::ItemColorPickManager::Instance();
  picker.itemColorPossibilities[1].itemPossibilities = {{ItemColors::Blue, 0},
                                                        {ItemColors::Purple, 1}};
  // No level has the index -1, so the next pick has to look its level up again and finds the
  // chances just replaced.
  picker.currLevelIndex = -1;
  int blue = 0;
  int purple = 0;
  for (int i = 0; i < 400; ++i) {
    const game::ItemColorModel* model = picker.GetItemColor();
    // Checked inside the loop because the next line reads the model.
    ASSERT_NE(model, nullptr);
    (model->itemColor == ItemColors::Blue ? blue : purple) += 1;
  }
  // The draw runs over 0..1 and a draw on a shared end goes to the first colour: even a weight
  // of 0 wins its end.
  EXPECT_GT(blue, 100);
  // An even split of 400 draws gives about 200 each with a spread of about 10, so a bound of 100
  // does not fail by chance.
  EXPECT_GT(purple, 100);
}

TEST_F(MechanicsSceneTest, ALevelWithoutTargetsHasNone) {
  PressO();
  // Shows that the key does count on the first level, so the unchanged count further down means
  // something.
  ASSERT_EQ(events->Count(Targets::TARGET_UPDATED), 1);
  // A position past the list: no targets, so collecting neither counts nor clears.
  log().ExpectError("No colour chances for level position");
  StartLevelAt(levels().maxLevelCount + 3, levels().maxLevelCount + 3);
  EXPECT_FALSE(targets().currLevelTarget);
  // The one event is from the first level; a start without targets sends none.
  EXPECT_EQ(events->Count(Targets::TARGETS_CREATED), 1);
  PressO();
  PressO();
  EXPECT_EQ(events->Count(Targets::TARGET_UPDATED), 1);
  EXPECT_EQ(events->Count(Targets::TARGETS_CLEARED), 0);
  EXPECT_FALSE(stage().targetPills[0].root->activeSelf());
  EXPECT_EQ(game::ItemColorPickManager::Instance()->GetItemColor(), nullptr);
}

TEST_F(MechanicsSceneTest, CursorFollowsThePointerAndFlagsPressAndRelease) {
  auto& cursor = *runtime().scenes().FindFirstObjectOfType<game::CursorManager>();
  const glm::vec2 at(300.0f, 900.0f);
  input().PointerDown(0, at);
  RunFrames(1);
  EXPECT_NEAR(cursor.transform().position().x, at.x, 0.5f);
  EXPECT_NEAR(cursor.transform().position().y, at.y, 0.5f);
  EXPECT_TRUE(cursor.anim->GetBool("isDown"));
  EXPECT_FALSE(cursor.anim->GetBool("isUp"));
  // Released 40 px away from the press, so this frame checks both that the cursor moves along and
  // that the two flags swap.
  input().PointerUp(0, at + glm::vec2(40.0f, 0.0f));
  RunFrames(1);
  EXPECT_NEAR(cursor.transform().position().x, at.x + 40.0f, 0.5f);
  EXPECT_FALSE(cursor.anim->GetBool("isDown"));
  EXPECT_TRUE(cursor.anim->GetBool("isUp"));
  // The scene's cursor is a drawn shape on an overlay canvas: both editing checks say so.
  EXPECT_TRUE(cursor.IsImageNotPresent());
  EXPECT_TRUE(cursor.IsRenderModeNotCamera());
}

}  // namespace
}  // namespace loftwing::testing

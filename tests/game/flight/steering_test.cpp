/*
 * Tests how the on-screen stick, the keys and the gamepad become the roll and pitch commands of
 * the flight model. The fixture launches the glider first where commands are checked, as the stick
 * is off until then. A held stick wins over the keys, and without a finger the keys and the
 * gamepad axes are combined. Sensitivity, inverted pitch and the limit at full deflection apply to
 * the stick and the keys alike.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "flight_scene.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/input/desktop_steering.h"
#include "game/flight/input/glider_joystick.h"
#include "game/flight/input/input_manager.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/settings/player_settings.h"

namespace loftwing::testing {
namespace {

using engine::GamepadAxis;
using engine::Key;

// Counts the frames in which the touch layer saw a finger go down.
class TouchProbe : public engine::Component {
 public:
  void Update() override {
    // The instance is fetched each frame and skipped when null, so the probe can run without an
    // input manager.
    if (game::InputManager* touch = game::InputManager::Instance(); touch && touch->IsPointerDown())
      ++downs;
  }
  int downs = 0;
};

class SteeringTest : public FlightTest {
 protected:
  game::GliderJoystick& stick() const {
    return *screen->gameObject().GetComponentInChildren<game::GliderJoystick>(true);
  }
  // Corners 0 and 2 lie diagonally opposite: their midpoint is the centre, and half their distance
  // in x is the radius used below.
  glm::vec2 stickCentre() {
    const auto corners = stick().base()->worldCorners();
    return (corners[0] + corners[2]) * 0.5f;
  }
  float baseRadius() {
    const auto corners = stick().base()->worldCorners();
    return (corners[2].x - corners[0].x) * 0.5f;
  }
  void Launch() {
    PullBackAndRelease();
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would go
    // on without a launch.
    ASSERT_TRUE(flight().Launched());
    RunFrames(1);
  }
  // Roll in x and pitch in y, matching the stick's axes.
  glm::vec2 commands() const { return {flight().rollInput(), flight().pitchInput()}; }
};

TEST_F(SteeringTest, TheStickIsOffUntilLaunchAndTouchesOnItReachTheTouchLayer) {
  using Kind = engine::Joystick::Kind;
  // A fixed base is in view all along; a floating one only while a finger holds the stick.
  for (const Kind kind : {Kind::Fixed, Kind::Floating}) {
    SCOPED_TRACE(kind == Kind::Fixed ? "fixed" : "floating");
    const bool fixed = kind == Kind::Fixed;
    // The screen is built and the level started in separate steps, so that the stick's kind is set
    // before its first frame.
    BuildLevelScreen();
    stick().kind = kind;
    RunFrames(1);
    SendLevelStarted();
    auto& probe = runtime().CreateObject("Probe").AddComponent<TouchProbe>();
    EXPECT_FALSE(stick().IsJoystickEnabled());
    EXPECT_EQ(stick().base()->gameObject().activeSelf(), fixed) << "before launch";
    input().PointerDown(0, stickCentre());
    RunFrames(1);
    // While the stick is off, a touch on its base passes through to the touch layer.
    EXPECT_EQ(probe.downs, 1);
    EXPECT_FALSE(stick().IsHeld());
    EXPECT_EQ(stick().base()->gameObject().activeSelf(), fixed) << "a touch before launch";
    LiftFinger();

    Launch();  // the pull is the touch layer's second touch
    EXPECT_TRUE(stick().IsJoystickEnabled());
    EXPECT_EQ(stick().base()->gameObject().activeSelf(), fixed) << "launched, untouched";
    input().PointerDown(0, stickCentre());
    RunFrames(1);
    EXPECT_TRUE(stick().IsHeld());
    EXPECT_TRUE(stick().base()->gameObject().activeSelf()) << "held";
    // Still two: the held stick keeps this touch from the touch layer. After the failure below,
    // the stick is off again and the next touch there counts as the third.
    EXPECT_EQ(probe.downs, 2);
    game::EventManager::TriggerEvent(game::GameConstants::LEVEL_EVENTS::LEVEL_FAILED,
                                     game::EventParam());
    EXPECT_FALSE(stick().IsJoystickEnabled());
    EXPECT_EQ(stick().base()->gameObject().activeSelf(), fixed) << "the level failed";
    LiftFinger();
    input().PointerDown(0, stickCentre());
    RunFrames(1);
    EXPECT_FALSE(stick().IsHeld());
    EXPECT_EQ(probe.downs, 3);
    LiftFinger();
    // The next kind adds its own probe and expects it to count from zero.
    runtime().Destroy(probe.gameObject());
  }
}

TEST_F(SteeringTest, AHeldStickSteersAndLettingGoCentresTheCommands) {
  StartLevel();
  Launch();
  // Up and to the right: nose down, right wing down.
  const glm::vec2 centre = stickCentre();
  input().PointerDown(0, centre);
  // Half a radius on each axis is about 0.71 of the radius in length. That is inside the base, so
  // the commands should be 0.5 each without being cut back to the rim.
  input().PointerMove(0, centre + glm::vec2(0.5f, 0.5f) * baseRadius(), 1);
  RunFrames(3);
  EXPECT_NEAR(commands().x, 0.5f, 0.02f);
  EXPECT_NEAR(commands().y, 0.5f, 0.02f);
  // Keys are ignored while a finger holds the stick.
  input().KeyDown(Key::Left);
  RunFrames(2);
  EXPECT_NEAR(commands().x, 0.5f, 0.02f);
  LiftFinger();
  input().KeyUp(Key::Left);
  RunFrames(2);
  // Compared exactly: a released stick must leave no small remainder that would keep the glider
  // turning.
  EXPECT_EQ(commands(), glm::vec2(0.0f));
}

TEST_F(SteeringTest, WithoutAFingerTheKeysAndTheGamepadSteer) {
  StartLevel();
  const struct {
    std::vector<Key> keys;
    glm::vec2 axes;  // left stick
    glm::vec2 commands;
  } cases[] = {
      {{Key::Up}, {0, 0}, {0, 1}},           {{Key::S}, {0, 0}, {0, -1}},
      {{Key::A}, {0, 0}, {-1, 0}},           {{Key::Right, Key::W}, {0, 0}, {1, 1}},
      {{Key::Left, Key::D}, {0, 0}, {0, 0}}, {{}, {0.5f, -0.25f}, {0.5f, -0.25f}},
      {{}, {0.1f, -0.1f}, {0, 0}},  // inside the dead zone
      {{Key::D}, {0.6f, 0}, {1, 0}},
  };
  // Opposite keys cancel, as Left and D give -1 + 1 = 0. The last row gives 1 rather than 1.6, so
  // a key and the axis together stop at full deflection. The 0.5 row comes out unchanged, so the
  // dead zone drops small values without rescaling larger ones.
  for (const auto& c : cases) {
    engine::Input& keys = input();
    for (Key key : c.keys)
      keys.KeyDown(key);
    // Written for each row, zeros included, so that no row inherits the axes of the one before.
    keys.GamepadAxisMoved(GamepadAxis::LeftX, c.axes.x);
    keys.GamepadAxisMoved(GamepadAxis::LeftY, c.axes.y);
    RunFrames(1);
    EXPECT_EQ(game::DesktopSteering(keys), c.commands);
    for (Key key : c.keys)
      keys.KeyUp(key);
    RunFrames(1);
  }
  // In flight the same inputs reach the flight model.
  Launch();
  input().KeyDown(Key::Down);
  // Replaces the 0.6 that the last row left on this axis.
  input().GamepadAxisMoved(GamepadAxis::LeftX, -0.5f);
  RunFrames(2);
  EXPECT_EQ(commands(), glm::vec2(-0.5f, -1.0f));
}

TEST_F(SteeringTest, ThePlayersSensitivityScalesAndInvertedPitchFlipsTheStickAndTheKeys) {
  // Kept from an earlier run: the level's controller reads it as it comes in.
  game::PlayerSettings{.sensitivity = 0.5f, .invertPitch = true}.Store(runtime().preferences());
  StartLevel();
  Launch();
  input().KeyDown(Key::Up);
  RunFrames(1);
  // Up gives 1, halved by the sensitivity and negated by the inverted pitch.
  EXPECT_EQ(commands(), glm::vec2(0.0f, -0.5f));
  input().KeyUp(Key::Up);
  const struct {
    float sensitivity;
    bool invertPitch;
    glm::vec2 stick;  // the commands from a stick held up and right by half
    glm::vec2 keys;   // from Up and Right held
  } cases[] = {
      {1.0f, false, {0.5f, 0.5f}, {1.0f, 1.0f}},
      {0.5f, false, {0.25f, 0.25f}, {0.5f, 0.5f}},
      {1.5f, true, {0.75f, -0.75f}, {1.0f, -1.0f}},  // a command never passes full deflection
      {1.0f, true, {0.5f, -0.5f}, {1.0f, -1.0f}},
  };
  // In the third row the stick gives 0.5 x 1.5 = 0.75 and a key 1 x 1.5 = 1.5, which is held to 1;
  // inversion then shows in the sign of the pitch alone. The settings change in mid-flight and
  // must take effect without a new level.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sensitivity);
    game::PlayerSettings{.sensitivity = c.sensitivity, .invertPitch = c.invertPitch}.Apply(
        runtime().preferences());
    const glm::vec2 centre = stickCentre();
    input().PointerDown(0, centre);
    input().PointerMove(0, centre + glm::vec2(0.5f, 0.5f) * baseRadius(), 1);
    RunFrames(3);
    EXPECT_NEAR(commands().x, c.stick.x, 0.02f);
    EXPECT_NEAR(commands().y, c.stick.y, 0.02f);
    LiftFinger();
    input().KeyDown(Key::Up);
    input().KeyDown(Key::Right);
    RunFrames(1);
    EXPECT_EQ(commands(), c.keys);
    input().KeyUp(Key::Up);
    input().KeyUp(Key::Right);
    RunFrames(1);
  }
}

}  // namespace
}  // namespace loftwing::testing

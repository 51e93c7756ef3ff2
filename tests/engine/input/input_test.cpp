/*
 * Queues pointer, key and gamepad events on the input system, runs frames headlessly and compares
 * what came out. Pointer events reach a listener that stamps them with the frame of delivery,
 * while key, button and axis states are sampled by small components that log one string per
 * Update. Events are queued first and take effect only as frames run, so each test queues, runs,
 * then checks. The later tests cover the text form of a script: what the parser refuses, how it
 * orders events, and how a player feeds them to the same input system.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_file.h"
#include "support/headless_test.h"

namespace loftwing::engine {
namespace {

struct Seen {
  std::uint64_t frame;
  PointerEvent event;
};

class Recorder final : public PointerEventSink {
 public:
  explicit Recorder(const Runtime& runtime) : runtime_(runtime) {}
  void OnPointerEvent(const PointerEvent& event) override {
    // The frame count is read at delivery, so the stamp tells when a sink heard the event, not
    // when the test queued it.
    seen.push_back({runtime_.time().frameCount(), event});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Seen& s : seen)
      names.emplace_back(PointerEventTypeName(s.event.type));
    return names;
  }
  std::vector<Seen> seen;

 private:
  const Runtime& runtime_;
};

// Attaches the recorder before the test body starts, so a test hears pointer events from frame 1
// on without any setup of its own.
class InputTest : public testing::HeadlessTest {
 protected:
  InputTest() : input_(runtime().AddSystem<Input>()), recorder_(runtime()) {
    // The runtime, and the input system with it, goes first at the end of each test.
    input_.AddListener(recorder_);
  }

  Input& input_;
  Recorder recorder_;
};

using Names = std::vector<std::string>;

TEST_F(InputTest, TapArrivesAsDownUpClickOnTheirFrames) {
  ScriptTap(input_, {200, 300});
  // The third frame has nothing queued; running it shows that no event trails in after the Click.
  RunFrames(3);
  ASSERT_EQ(recorder_.Names(), (Names{"Down", "Up", "Click"}));
  EXPECT_EQ(recorder_.seen[0].frame, 1u);
  EXPECT_EQ(recorder_.seen[1].frame, 2u);
  EXPECT_EQ(recorder_.seen[2].frame, 2u);
  for (const Seen& s : recorder_.seen) {
    EXPECT_EQ(s.event.position, glm::vec2(200, 300));
    EXPECT_EQ(s.event.delta, glm::vec2(0));
    EXPECT_FALSE(s.event.dragging);
  }
}

TEST_F(InputTest, DragBeginsOnceTheThresholdIsCrossedAndEndsOnRelease) {
  input_.setDragThreshold(10.0f);
  // Moves of 4 px: 4 and 8 stay a press, 12 starts the drag.
  ScriptDrag(input_, {100, 100}, {120, 100}, 5);
  // Down falls on frame 1 and the moves on frames 2 to 6, so the third one, at x = 112 and 12 px
  // from the press, lands on frame 4. BeginDrag and the first Drag both come from that move, which
  // leaves three Drags: 112, 116 and 120.
  RunFrames(8);
  ASSERT_EQ(recorder_.Names(),
            (Names{"Down", "BeginDrag", "Drag", "Drag", "Drag", "Up", "EndDrag"}));
  const auto& seen = recorder_.seen;
  EXPECT_EQ(seen[1].frame, 4u);
  EXPECT_EQ(seen[1].event.position, glm::vec2(112, 100));
  EXPECT_EQ(seen[1].event.pressPosition, glm::vec2(100, 100));
  // The first Drag carries the 4 px since the previous move, not the 12 px since the press.
  EXPECT_EQ(seen[2].event.delta, glm::vec2(4, 0));
  EXPECT_EQ(seen[4].event.position, glm::vec2(120, 100));
  EXPECT_EQ(seen[5].event.position, glm::vec2(120, 100));
  // The flag is still set on EndDrag itself, and no Click follows a press that became a drag.
  EXPECT_TRUE(seen[6].event.dragging);
}

TEST_F(InputTest, SmallWobbleStaysAClickAndQuickFlickStillDrags) {
  input_.PointerDown(0, {50, 50});
  // This is about 5.8 px from the press, which the default threshold must still take for a click;
  // the move below the threshold yields no event.
  input_.PointerMove(0, {55, 53}, 1);
  input_.PointerUp(0, {55, 53}, 2);
  // Released far from the last reported position: the release itself makes the drag.
  input_.PointerDown(0, {300, 300}, 3);
  input_.PointerUp(0, {300, 400}, 4);
  RunFrames(6);
  EXPECT_EQ(recorder_.Names(),
            (Names{"Down", "Up", "Click", "Down", "BeginDrag", "Drag", "Up", "EndDrag"}));
  // Index 5 is the Drag made out of the release. No move was reported in between, so it covers the
  // whole way from y = 300 to 400.
  EXPECT_EQ(recorder_.seen[5].event.delta, glm::vec2(0, 100));
}

TEST_F(InputTest, TwoTouchesKeepTheirOwnSequences) {
  input_.PointerDown(0, {10, 10});
  input_.PointerDown(1, {500, 500});
  input_.PointerMove(1, {500, 600}, 1);
  input_.PointerUp(0, {10, 10}, 1);
  input_.PointerUp(1, {500, 600}, 2);
  RunFrames(3);
  // Events of the two touches interleave, so they are sorted by pointer before comparing. The id
  // is used as an index, which holds because this test uses only ids 0 and 1.
  std::vector<std::string> byPointer[2];
  for (const Seen& s : recorder_.seen) {
    byPointer[s.event.pointerId].emplace_back(PointerEventTypeName(s.event.type));
  }
  EXPECT_EQ(byPointer[0], (Names{"Down", "Up", "Click"}));
  EXPECT_EQ(byPointer[1], (Names{"Down", "BeginDrag", "Drag", "Up", "EndDrag"}));
  EXPECT_FALSE(input_.anyPointerPressed());
}

TEST_F(InputTest, ReleaseAllLiftsWhatIsHeld) {
  input_.PointerDown(Input::kMousePointerId, {10, 10});
  input_.KeyDown(Key::Space);
  RunFrames(1);
  EXPECT_TRUE(input_.IsPointerPressed(Input::kMousePointerId));
  input_.ReleaseAll();
  // The checks wait for another frame, in which the recorder can hear the release. It counts as an
  // ordinary one: the pointer never moved, so a Click follows the Up.
  RunFrames(1);
  EXPECT_FALSE(input_.anyPointerPressed());
  EXPECT_FALSE(input_.GetKey(Key::Space));
  EXPECT_EQ(recorder_.Names(), (Names{"Down", "Up", "Click"}));
}

// Reads the key flags where game code reads them: in Update.
class KeyProbe final : public Component {
 public:
  void Update() override {
    Input* input = runtime().GetSystem<Input>();
    // One entry per frame: D for pressed in this frame, H for held, U for released in this frame.
    // Wrapping the first piece in std::string makes each + a concatenation instead of an addition
    // of pointers.
    log.push_back(std::string(input->GetKeyDown(Key::K) ? "D" : "-") +
                  (input->GetKey(Key::K) ? "H" : "-") + (input->GetKeyUp(Key::K) ? "U" : "-"));
  }
  std::vector<std::string> log;
};

TEST_F(InputTest, KeyFlagsLastOneFrameAndHeldLastsUntilRelease) {
  auto& probe = runtime().CreateObject("probe").AddComponent<KeyProbe>();
  // The last argument counts frames to wait beyond the next one: 0 means the next frame, so 1
  // shows up in the second Update.
  input_.KeyDown(Key::K, 1);
  input_.KeyDown(Key::K, 2);  // key repeat from the platform: not a new press
  input_.KeyUp(Key::K, 3);
  // Down and up inside one frame still shows both edges.
  input_.KeyDown(Key::K, 5);
  input_.KeyUp(Key::K, 5);
  RunFrames(7);
  // Entry by entry: waits of 1, 2 and 3 give the press, the ignored repeat and the release. The
  // wait of 5 gives D and U together without H, since the key is already up again when Update
  // reads it.
  EXPECT_EQ(probe.log, (Names{"---", "DH-", "-H-", "--U", "---", "D-U", "---"}));
}

// The primary button, read in Update: the first pointer down presses it, the last one up
// releases it, whichever pointer that is.
class PrimaryProbe final : public Component {
 public:
  void Update() override {
    Input* input = runtime().GetSystem<Input>();
    log.push_back(std::string(input->GetPrimaryDown() ? "D" : "-") +
                  (input->GetPrimary() ? "H" : "-") + (input->GetPrimaryUp() ? "U" : "-"));
  }
  std::vector<std::string> log;
};

TEST_F(InputTest, PrimaryButtonSpansEveryPointerHeld) {
  auto& probe = runtime().CreateObject("probe").AddComponent<PrimaryProbe>();
  input_.PointerDown(0, {10, 10}, 1);
  input_.PointerDown(1, {50, 50}, 2);
  input_.PointerUp(0, {10, 10}, 3);
  input_.PointerUp(1, {50, 50}, 4);
  // A tap inside one frame shows both edges.
  input_.PointerDown(Input::kMousePointerId, {5, 5}, 6);
  input_.PointerUp(Input::kMousePointerId, {5, 5}, 6);
  RunFrames(8);
  // The second pointer at wait 2 brings no new D, and lifting the first at wait 3 brings no U,
  // because the other one still holds the button. Only wait 4 releases it.
  EXPECT_EQ(probe.log, (Names{"---", "DH-", "-H-", "-H-", "--U", "---", "D-U", "---"}));
}

// The same for a game controller's South button, with the left stick's x.
class PadProbe final : public Component {
 public:
  void Update() override {
    Input* input = runtime().GetSystem<Input>();
    const GamepadButton south = GamepadButton::South;
    // The axis is logged in tenths, cut to a whole number, so 0.5 reads as 5 and -1 as -10.
    log.push_back(std::string(input->GetButtonDown(south) ? "D" : "-") +
                  (input->GetButton(south) ? "H" : "-") + (input->GetButtonUp(south) ? "U" : "-") +
                  " " + std::to_string(static_cast<int>(input->GetAxis(GamepadAxis::LeftX) * 10)));
  }
  std::vector<std::string> log;
};

TEST_F(InputTest, GamepadButtonsFlagLikeKeysAndAxesHoldTheirLastValueInRange) {
  auto& probe = runtime().CreateObject("probe").AddComponent<PadProbe>();
  input_.GamepadButtonDown(GamepadButton::South, 1);
  input_.GamepadAxisMoved(GamepadAxis::LeftX, 0.5f, 1);
  // Beyond the range of a stick, so it is held at -1. The log keeps showing -10 on later frames,
  // as an axis stays where it was last reported.
  input_.GamepadAxisMoved(GamepadAxis::LeftX, -3.0f, 2);
  input_.GamepadButtonUp(GamepadButton::South, 3);
  RunFrames(5);
  EXPECT_EQ(probe.log, (Names{"--- 0", "DH- 5", "-H- -10", "--U -10", "--- -10"}));
  input_.GamepadAxisMoved(GamepadAxis::RightTrigger, -1.0f);
  input_.GamepadButtonDown(GamepadButton::North);
  RunFrames(1);
  // A trigger bottoms out at 0, unlike a stick, which goes down to -1.
  EXPECT_FLOAT_EQ(input_.GetAxis(GamepadAxis::RightTrigger), 0.0f);
  // An unplugged controller lets go of everything it held.
  input_.ReleaseGamepad();
  RunFrames(1);
  EXPECT_FALSE(input_.GetButton(GamepadButton::North));
  EXPECT_FLOAT_EQ(input_.GetAxis(GamepadAxis::LeftX), 0.0f);
}

class Unsubscriber final : public PointerEventSink {
 public:
  explicit Unsubscriber(Input& input, PointerEventSink& other) : input_(input), other_(other) {}
  // Runs for each event of the tap, so after the first call it asks to remove a sink that is
  // already gone, which must do no harm.
  void OnPointerEvent(const PointerEvent&) override { input_.RemoveListener(other_); }

 private:
  Input& input_;
  PointerEventSink& other_;
};

TEST_F(InputTest, SinkRemovedDuringDispatchHearsNoMore) {
  // The fixture has already added the recorder. It is taken out and added again so that it stands
  // behind the sink that removes it; standing first, it would hear the Down before being removed.
  input_.RemoveListener(recorder_);
  Unsubscriber first(input_, recorder_);
  input_.AddListener(first);
  input_.AddListener(recorder_);
  ScriptTap(input_, {1, 1});
  RunFrames(3);
  EXPECT_TRUE(recorder_.seen.empty());
  // This sink is a local and dies before the fixture's input system does, so it must be taken off
  // the list here.
  input_.RemoveListener(first);
}

TEST(InputScriptFileTest, RefusesAMalformedLineWithItsNumber) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"ten down 0.5 0.5", "line 2: \"ten\" is not a frame number"},
      {"0 down 0.5 0.5", "line 2: frames are counted from 1"},
      {"-3 down 0.5 0.5", "line 2: \"-3\" is not a frame number"},
      {"5 tap 0.5 0.5", "line 2: unknown event \"tap\""},
      {"5 down 0.5", "line 2: \"\" is not a window fraction"},
      {"5 move 0.5 1.2", "line 2: 1.2 is outside the window"},
      {"5 up 0.5 nan", "line 2: nan is outside the window"},
      {"5 up 0.5 0.5 0.5", "line 2: unexpected \"0.5\" after the position"},
      {"5 key press Up", "line 2: a key goes \"down\" or \"up\""},
      {"5 key down", "line 2: the key has no name"},
      {"5 key down Hyper", "line 2: unknown key \"Hyper\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Result<InputScript> script = ParseInputScript(std::string("1 down 0 0\n") + c.line + "\n");
    ASSERT_FALSE(script);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix
    // and lets the message say more after it.
    EXPECT_EQ(script.error().rfind(c.reason, 0), 0u) << script.error();
  }
  // A huge line is quoted by its start only, whichever word is wrong.
  const std::string huge(1'000'000, '7');
  // The overlong word stands in turn as the frame number, the event, a fraction, the key name and
  // the surplus word, as each has its own error message.
  for (const std::string& line :
       {huge, "5 " + huge, "5 down 0.5 1" + huge, "5 key down " + huge, "5 up 0.5 0.5 " + huge}) {
    Result<InputScript> script = ParseInputScript(line);
    ASSERT_FALSE(script);
    EXPECT_LT(script.error().size(), 120u) << script.error().substr(0, 200);
    EXPECT_NE(script.error().find(" characters)"), std::string::npos)
        << script.error().substr(0, 200);
  }
}

TEST(InputScriptFileTest, ReadsEventsInFrameOrderAndKeysBySdlName) {
  Result<InputScript> script = ParseInputScript(
      "# a launch\n"
      "\n"
      "  40 up 0.5 0.9   # let go\n"
      "20 down 0.5 0.7\r\n"
      "20 move 0.5 0.8\n"
      "50 key down left shift\n"
      "50 key up Space\n"
      "60 key down 7\n");
  ASSERT_TRUE(script) << script.error();
  const std::vector<ScriptedInput>& events = script.value().events;
  // Eight lines went in; the comment line and the blank one give no event.
  ASSERT_EQ(events.size(), 6u);
  // The lines for frame 20 move ahead of the one for frame 40 but keep their order among
  // themselves, otherwise the move could come before its down.
  EXPECT_EQ(events[0].frame, 20u);
  EXPECT_EQ(events[0].kind, ScriptedInput::Kind::PointerDown);
  EXPECT_EQ(events[1].kind, ScriptedInput::Kind::PointerMove);
  EXPECT_EQ(events[1].windowFraction, glm::vec2(0.5f, 0.8f));
  EXPECT_EQ(events[2].frame, 40u);
  EXPECT_EQ(events[3].key, Key::LeftShift);
  EXPECT_EQ(events[4].kind, ScriptedInput::Kind::KeyUp);
  EXPECT_EQ(events[4].key, Key::Space);
  EXPECT_EQ(events[5].key, Key::Num7);
}

TEST_F(InputTest, AScriptPlaysEachEventAtTheStartOfItsFrame) {
  input_.SetScreenSize({1000.0f, 2000.0f});
  Result<InputScript> script =
      ParseInputScript("1 down 0.5 0.25\n3 move 0.5 0.75\n4 up 0.5 0.75\n4 key down K\n");
  ASSERT_TRUE(script);
  auto& probe = runtime().CreateObject("probe").AddComponent<KeyProbe>();
  runtime().AddSystem<InputScriptPlayer>(runtime(), input_, std::move(script).value());
  RunFrames(5);
  ASSERT_EQ(recorder_.Names(), (Names{"Down", "BeginDrag", "Drag", "Up", "EndDrag"}));
  EXPECT_EQ(recorder_.seen[0].frame, 1u);
  // From the top-left corner in the script, from the bottom-left on the screen.
  EXPECT_EQ(recorder_.seen[0].event.position, glm::vec2(500.0f, 1500.0f));
  EXPECT_EQ(recorder_.seen[1].frame, 3u);
  EXPECT_EQ(recorder_.seen[2].event.position, glm::vec2(500.0f, 500.0f));
  EXPECT_EQ(recorder_.seen[3].frame, 4u);
  // The key goes down on frame 4 and Update sees it in that same frame, so the player must act
  // before components update.
  EXPECT_EQ(probe.log, (Names{"---", "---", "---", "DH-", "-H-"}));
}

}  // namespace
}  // namespace loftwing::engine

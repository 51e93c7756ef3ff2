/*
 * Checks how the touch layer turns pointer input into flags that other components can poll.
 * Pointer events are queued with a frame delay, frames are run, and a reader component notes the
 * flags it sees in each one, so a flag that shows too early, too late or twice changes the list.
 * The pause test looks at the manager itself, since it depends on how long a drag has been still.
 */
#include "game/flight/input/input_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/event_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::InputManager;

// Writes down, each frame, the flags the touch layer shows the frame's readers.
class FlagReader : public engine::Component {
 public:
  void Update() override {
    const InputManager* touch = InputManager::Instance();
    std::string frame;
    if (touch->IsPointerDown())
      frame += "down ";
    if (touch->IsDragBegin())
      frame += "begin ";
    if (touch->IsDrag())
      frame += "drag ";
    if (touch->IsDragPaused())
      frame += "paused ";
    if (touch->IsPointerUp())
      frame += "up ";
    if (touch->IsDragEnd())
      frame += "end ";
    if (touch->isPointerClick())
      frame += "click ";
    // Frames without flags are noted as empty strings, which keeps the index equal to the frame
    // number. Each flag brings its trailing space, so the expected texts carry it too.
    frames.push_back(frame);
  }
  std::vector<std::string> frames;
};

class InputManagerTest : public HeadlessTest {
 protected:
  InputManagerTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    engine::Canvas& canvas = engine::Canvas::Create(runtime(), "TouchLayer");
    manager = &canvas.gameObject().AddComponent<InputManager>();
    engine::RectTransform& area =
        engine::RectTransform::Create(runtime(), "Area", &canvas.transform());
    area.Stretch();
    // The image stretches over the whole canvas, giving touches at the tests' coordinates
    // something to land on below the manager's object.
    area.gameObject().AddComponent<engine::Image>();
    reader = &runtime().CreateObject("Reader").AddComponent<FlagReader>();
    RunFrames(1);
    // Drops what was noted in the start-up frame, so that entry 0 is the first frame of the test.
    reader->frames.clear();
  }
  engine::Input& input() { return *runtime().GetSystem<engine::Input>(); }

  InputManager* manager = nullptr;
  FlagReader* reader = nullptr;
};

TEST_F(InputManagerTest, EachOneFrameFlagIsSeenForExactlyTheFrameItHappened) {
  // The last argument is the delay in frames, 0 if left out. The first press is released in place
  // in frame 1 and counts as a click. The second moves 60 units in frame 4 and becomes a drag, so
  // its release in frame 7 gives an end and no click. Frame 6 has no movement but still shows the
  // drag.
  input().PointerDown(0, {500, 500});
  input().PointerUp(0, {500, 500}, 1);
  input().PointerDown(0, {500, 500}, 3);
  input().PointerMove(0, {500, 560}, 4);
  input().PointerMove(0, {500, 600}, 5);
  input().PointerUp(0, {500, 600}, 7);
  RunFrames(9);
  EXPECT_EQ(reader->frames,
            (std::vector<std::string>{"down ", "up click ", "", "down ", "begin drag ", "drag ",
                                      "drag ", "up end ", ""}));
  EXPECT_EQ(manager->PointerPos(), glm::vec2(500, 600));
}

TEST_F(InputManagerTest, AStillDragPausesAndADragToTheSamePlaceChangesNothing) {
  input().PointerDown(0, {300, 300});
  input().PointerMove(0, {300, 360}, 1);
  RunFrames(2);
  // Six frames of 1/60 s: past the 0.1 s threshold.
  RunFrames(7);
  EXPECT_TRUE(manager->IsDragPaused());
  const float paused = manager->dragPauseTimer();
  engine::PointerEventData same;
  same.position = {300, 360};
  // The handler is called directly with the position the drag already has: it must not end the
  // pause or restart its timer. The real movement below does end it.
  manager->OnDrag(same);
  EXPECT_TRUE(manager->IsDragPaused());
  EXPECT_FLOAT_EQ(manager->dragPauseTimer(), paused);
  input().PointerMove(0, {300, 380});
  RunFrames(1);
  EXPECT_FALSE(manager->IsDragPaused());
}

}  // namespace
}  // namespace loftwing::testing

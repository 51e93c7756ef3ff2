#include "engine/ui/event_system.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace loftwing::testing {
namespace {

using engine::PointerEventData;

// Writes down every pointer event it receives.
class Recorder final : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  std::vector<std::string> events;
  void OnPointerDown(const PointerEventData&) override { events.emplace_back("down"); }
  void OnPointerUp(const PointerEventData&) override { events.emplace_back("up"); }
  void OnPointerClick(const PointerEventData&) override { events.emplace_back("click"); }
  void OnBeginDrag(const PointerEventData&) override { events.emplace_back("begin"); }
  void OnDrag(const PointerEventData&) override { events.emplace_back("drag"); }
  void OnEndDrag(const PointerEventData&) override { events.emplace_back("end"); }
};

class EventSystemTest : public UiTest {
 protected:
  // A panel button behind two overlapping buttons; `front`, the later sibling, is on top and has
  // a label that takes the pointer too.
  EventSystemTest()
      : panel_(Panel("panel", canvas(), {0, 0}, {800, 800})),
        back_(Panel("back", panel_.transform(), {-50, 0}, {200, 200})),
        front_(Panel("front", panel_.transform(), {50, 0}, {200, 200})) {
    Count(panel_, "panel");
    Count(back_, "back");
    Count(front_, "front");
    engine::RectTransform& label = Box("label", front_.transform(), {0, 0}, {100, 50});
    label.gameObject().AddComponent<engine::Text>().text = "Go";
  }
  void Count(engine::Image& image, const std::string& name) {
    image.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        [this, name] { clicks_.push_back(name); });
  }
  engine::Image& panel_;
  engine::Image& back_;
  engine::Image& front_;
  std::vector<std::string> clicks_;
};

TEST_F(EventSystemTest, ClicksGoToTheTopmostTargetAndUpToItsReceiver) {
  Tap({20, 0});     // over both buttons, on the label of the front one
  Tap({-120, 0});   // only the back one
  Tap({300, 300});  // the panel alone
  EXPECT_EQ(clicks_, (std::vector<std::string>{"front", "back", "panel"}));

  // A press that leaves the button before the release is no click.
  RunFrames(engine::ScriptDrag(input(), Screen({50, 0}), Screen({350, 0}), 3) + 1);
  EXPECT_EQ(clicks_.size(), 3u);
}

TEST_F(EventSystemTest, CanvasGroupsTurnReceiversOffOrLetThePointerThrough) {
  auto& group = front_.gameObject().AddComponent<engine::CanvasGroup>();
  group.interactable = false;
  Tap({20, 0});  // the front button still takes the hit, but its group is off: its parent gets it
  group.interactable = true;
  group.blocksRaycasts = false;
  Tap({20, 0});  // the pointer passes through the front button to the one behind
  EXPECT_EQ(clicks_, (std::vector<std::string>{"panel", "back"}));
  EXPECT_EQ(ui().events().Raycast(Screen({20, 0})), &back_);
}

TEST_F(EventSystemTest, ADragGoesToItsReceiverInOrder) {
  auto& recorder = panel_.gameObject().AddComponent<Recorder>();
  Drag({300, 0}, {300, 200}, 4);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag",
                                                       "drag", "up", "end"}));
  recorder.events.clear();
  // Dragging from a button: the panel takes the drag and the button's press ends at once.
  const auto& button = *front_.gameObject().GetComponent<engine::Button>();
  const int frames = engine::ScriptDrag(input(), Screen({50, 0}), Screen({50, -200}), 2);
  RunFrames(1);
  EXPECT_TRUE(button.pressed());
  RunFrames(1);
  EXPECT_FALSE(button.pressed());
  RunFrames(frames - 1);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  EXPECT_TRUE(clicks_.empty());
}

}  // namespace
}  // namespace loftwing::testing

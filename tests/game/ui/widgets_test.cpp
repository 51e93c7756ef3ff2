// The small widgets of the screens: the stepping progress bar, the tab switcher, the on/off
// switch, the floating counter, the feedback texts, the explanation popup and the slider's
// drag end, each on a headless canvas driven frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/render/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/ui/game_widgets.h"
#include "game/ui/widgets/action_feedback_text.h"
#include "game/ui/widgets/explanation_popup.h"
#include "game/ui/widgets/num_txt_system.h"
#include "game/ui/widgets/progress_container.h"
#include "game/ui/widgets/slider_drag.h"
#include "game/ui/widgets/tabber.h"
#include "game/ui/widgets/toggle_switch.h"
#include "screen_taps.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::widgets::Box;

// Each widget test begins with an event manager object and one canvas already in the runtime. The
// raw canvas pointer is not owning: the runtime holds the object, and tests hang their widgets
// under this rect.
class WidgetsTest : public HeadlessTest {
 protected:
  WidgetsTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    canvas = engine::Canvas::Create(runtime(), "Canvas").rectTransform();
  }

  // Runs frames until `seconds` of game time have gone by.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::RectTransform* canvas = nullptr;
};

// updateProgress moves in steps of 0.05 instead of jumping to its target, and hands control to the
// optional task once the steps are done. No frame runs between the call and the "5%" check, so the
// first step has to happen inside the call itself.
TEST_F(WidgetsTest, TheProgressBarStepsOnFromWhereItStoppedAndThenRunsItsTask) {
  engine::RectTransform& bar = Box(*canvas, "bar", {0, 0}, {400, 40});
  auto& fill = bar.gameObject().AddComponent<engine::Image>();
  fill.type = engine::Image::Type::Filled;
  auto& percent = Box(bar, "percent", {0, 0}, {400, 40}).gameObject().AddComponent<engine::Text>();
  auto& progress = bar.gameObject().AddComponent<game::ProgressContainer>();
  progress.maskImage = &fill;
  progress.txtProgress = &percent;
  RunFrames(1);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.0f);

  int tasks = 0;
  progress.updateProgress(0.33f, [&tasks] { ++tasks; });
  EXPECT_EQ(percent.text, "5%");  // the first step comes at once
  RunSeconds(0.5f);
  // Starting at 0, six steps reach 0.30, which is still short of 0.33, so a seventh is taken and
  // the bar rests at 0.35.
  EXPECT_NEAR(progress.currentProgress, 0.35f, 1e-5f);  // the last step passes the target
  EXPECT_NEAR(fill.fillAmount, 0.35f, 1e-5f);
  EXPECT_EQ(percent.text, "35%");
  EXPECT_EQ(tasks, 1);
  EXPECT_TRUE(log().Contains("current progress = 0"));
  EXPECT_TRUE(log().Contains("new progress = 0.33"));

  progress.updateProgress(0.5f);
  // The second run goes on from the 0.35 actually reached, not from the 0.33 asked for, so its
  // first step shows 40%.
  EXPECT_EQ(percent.text, "40%");
  RunSeconds(0.5f);
  // Three steps, 0.40, 0.45 and 0.50, meet the target. The steps are float sums, and a sum taken
  // as just short of 0.5 would add another step and end at 0.55.
  EXPECT_NEAR(progress.currentProgress, 0.5f, 1e-5f);
  EXPECT_EQ(percent.text, "50%");

  progress.Restart();
  // The delay is 0.2 s. After 6 frames (0.1 s) the task must still be waiting, and after 9 more
  // (0.25 s in all) it must have run.
  progress.ExecuteAfterTime(0.2f, [&tasks] { ++tasks; });
  RunSeconds(0.1f);
  EXPECT_EQ(tasks, 1);
  RunSeconds(0.15f);
  EXPECT_EQ(tasks, 2);
  EXPECT_FLOAT_EQ(progress.currentProgress, 0.0f);
}

// Builds a tabber in either of its two set-ups and records the indices its selection delegate
// reports. A test must run one frame after Build before it looks at the result, because the tabber
// sets itself up then.
class TabberTest : public WidgetsTest {
 protected:
  // Three tabs and their panels, under parents or listed.
  game::Tabber& Build(bool fromParents, int panels = 3) {
    engine::RectTransform& root = Box(*canvas, "tabber", {0, 0}, {600, 600});
    engine::RectTransform& tabRow = Box(root, "tabs", {0, 250}, {600, 100});
    engine::RectTransform& panelRoot = Box(root, "panels", {0, -50}, {600, 500});
    auto& tabber = root.gameObject().AddComponent<game::Tabber>();
    // Both parents are handed over in either mode, and the flag decides whether they are used.
    // With the flag false the loop below fills the tab and panel lists itself; with it true they
    // stay empty until the tabber reads the parents' children.
    tabber.tabberPanels.useTabParent = {fromParents, &tabRow.gameObject()};
    tabber.tabberPanels.usePanelParent = {fromParents, &panelRoot.gameObject()};
    // Tabs stand 200 apart: for i = 0, 1, 2 the x positions are -200, 0 and 200. With panels = 0
    // the loop does nothing and both parents stay childless.
    for (int i = 0; i < panels; ++i) {
      engine::Button& tab = game::widgets::GameButton(
          tabRow, "tab " + std::to_string(i), std::to_string(i), {-200.0f + 200.0f * i, 0.0f},
          {180, 90}, {game::widgets::palette::kPrimary, game::widgets::palette::kPrimaryEdge});
      engine::GameObject& panel =
          Box(panelRoot, "panel " + std::to_string(i), {0, 0}, {600, 500}).gameObject();
      if (!fromParents) {
        tabber.tabberPanels.tabs.emplace_back(&tab);
        tabber.tabberPanels.panels.emplace_back(&panel);
      }
    }
    // Set before the first frame, so the selection the tabber makes as it starts is recorded too.
    // That is why a single tap on the second tab later gives {0, 1} and not just {1}.
    tabber.delegate_selected = [this](int panel) { selected.push_back(panel); };
    return tabber;
  }

  // Gives one flag per panel in list order. It reads each panel's own active flag, so switching
  // off the tabber's object does not alter the answer.
  static std::vector<bool> Shown(const game::Tabber& tabber) {
    std::vector<bool> shown;
    for (const auto& panel : tabber.tabberPanels.panels)
      shown.push_back(panel->activeSelf());
    return shown;
  }

  std::vector<int> selected;
};

TEST_F(TabberTest, CyclingWrapsBothWaysAndAnIndexPastTheLastShowsTheLast) {
  game::Tabber& tabber = Build(false);
  RunFrames(1);
  EXPECT_EQ(Shown(tabber), (std::vector<bool>{true, false, false}));
  // The tab of the panel on show cannot be pressed again, while the others can.
  EXPECT_FALSE(tabber.tabberPanels.tabs[0]->interactable());
  EXPECT_TRUE(tabber.tabberPanels.tabs[1]->interactable());

  struct Step {
    void (game::Tabber::*cycle)();
    int from;
    int to;
  };
  // With three panels, the second row wraps from 2 to 0 and the third from 0 to 2; the other two
  // rows are plain single moves.
  const Step steps[] = {{&game::Tabber::CyclePanelForwards, 0, 1},
                        {&game::Tabber::CyclePanelForwards, 2, 0},
                        {&game::Tabber::CyclePanelBackwards, 0, 2},
                        {&game::Tabber::CyclePanelBackwards, 2, 1}};
  for (const Step& step : steps) {
    // Each row first goes to its own starting panel, so its outcome does not hang on where the row
    // before it ended.
    tabber.CycleTo(step.from);
    (tabber.*step.cycle)();
    EXPECT_EQ(tabber.activePanel, step.to) << step.from;
    std::vector<bool> expected(3, false);
    expected[static_cast<std::size_t>(step.to)] = true;
    EXPECT_EQ(Shown(tabber), expected) << step.from;
  }
  // Index 5 is brought down to 2, the last of three panels. The rows above ended on panel 1, so
  // this is a real change, and the delegate must be told the index actually shown, 2, not the 5
  // passed in.
  tabber.CycleTo(5);
  EXPECT_EQ(Shown(tabber), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(selected.back(), 2);
  EXPECT_FALSE(tabber.tabberPanels.tabs[2]->interactable());
  EXPECT_TRUE(tabber.tabberPanels.tabs[0]->interactable());
}

// Follows the parent-driven set-up: children are gathered in the first frame, a tap goes through
// the button to the tabber, and switching the object off resets the page unless told to retain it.
TEST_F(TabberTest, TabsFromTheirParentSwitchPanelsAndDisablingReturnsToTheFirstUnlessRetained) {
  game::Tabber& tabber = Build(true);
  // This fourth child has no Button. It must raise the error and be left out, so the tab list
  // still has three entries and keeps matching the three panels by index. The error has to be
  // announced before the frame that gathers the children.
  Box(tabber.tabberPanels.useTabParent.parent->transform(), "not a tab", {0, -40}, {10, 10});
  log().ExpectError("Children of tabParent must have a Button component.");
  tabber.debugMode = true;
  RunFrames(1);
  ASSERT_EQ(tabber.tabberPanels.tabs.size(), 3u);
  ASSERT_EQ(tabber.tabberPanels.panels.size(), 3u);
  // TapOn's result is the number of frames the tap needs, and one more is run so that its effect
  // is in place before the checks.
  RunFrames(TapOn(runtime(), tabber.tabberPanels.tabs[1]->gameObject()) + 1);
  EXPECT_EQ(tabber.activePanel, 1);
  EXPECT_EQ(selected, (std::vector<int>{0, 1}));
  EXPECT_TRUE(log().Contains("panel 0 set inactive in CycleTo(1)."));
  EXPECT_TRUE(log().Contains("Tab '1' interactable deactivated in SetTab('1')"));

  // No frame runs before the next check, so the return to panel 0 happens within the SetActive
  // call.
  tabber.gameObject().SetActive(false);
  EXPECT_EQ(tabber.activePanel, 0);
  EXPECT_TRUE(log().Contains("UICycle disabled. Auto cycling back to first panel."));
  tabber.gameObject().SetActive(true);
  // The object is active again and moved to panel 2 first; with the flag set, the same switch-off
  // must now leave that index alone.
  tabber.retainPageOnDisable = true;
  tabber.CycleTo(2);
  tabber.gameObject().SetActive(false);
  EXPECT_EQ(tabber.activePanel, 2);
}

TEST_F(TabberTest, ALayoutWithoutPanelsIsRefusedAtTheStartAndCyclesNowhere) {
  game::Tabber& tabber = Build(true, 0);
  log().ExpectError("has no panels");
  RunFrames(1);
  EXPECT_TRUE(tabber.refused());
  // With no panels there is no count to wrap by, and the last index would be -1. A refused tabber
  // therefore has to ignore these calls and the switch-off as well: the index stays 0 and the
  // delegate is not called.
  tabber.CyclePanelForwards();
  tabber.CyclePanelBackwards();
  tabber.CycleTo(3);
  tabber.gameObject().SetActive(false);
  EXPECT_EQ(tabber.activePanel, 0);
  EXPECT_TRUE(selected.empty());
}

// Sets up a switch in its off state: the knob rests at x = -36, and an offset of 36 means that on
// is x = +36. The references the switch needs are set before the first frame runs.
class ToggleSwitchTest : public WidgetsTest {
 protected:
  ToggleSwitchTest() {
    engine::Image& background = game::widgets::Shape(*canvas, "switch", {0, 0}, {150, 78},
                                                     game::widgets::palette::kDisabled, 39);
    engine::Image& knob = game::widgets::Shape(*background.rectTransform(), "knob", {-36, 0},
                                               {62, 62}, game::widgets::palette::kWhite, 31);
    toggle = &background.gameObject().AddComponent<game::ToggleSwitch>();
    toggle->handle = &knob.gameObject();
    toggle->handleXOffset = 36.0f;
    toggle->BGImg = &background;
    toggle->onBGImg.color = game::widgets::palette::kSuccess;
    toggle->offBGImg.color = game::widgets::palette::kDisabled;
    changes = std::make_shared<std::vector<bool>>();
    // The callback holds its own share of the list, so the list lives for as long as the callback
    // does, whichever of the fixture and the switch goes first.
    connection = toggle->valueChanged.Connect([list = changes](bool on) { list->push_back(on); });
    RunFrames(1);
  }

  float knobX() const { return engine::RectTransform::Of(*toggle->handle)->anchoredPosition().x; }

  game::ToggleSwitch* toggle = nullptr;
  std::shared_ptr<std::vector<bool>> changes;
  engine::UiConnection connection;
};

// The second tap comes right after the first, inside the lock-out, so it neither flips the value
// back nor raises a change. After 0.3 s the knob has arrived, the lock-out is over and a third tap
// counts again.
TEST_F(ToggleSwitchTest, TwoTapsWithinTheLockOutChangeItOnce) {
  RunFrames(TapOn(runtime(), toggle->gameObject()));
  RunFrames(TapOn(runtime(), toggle->gameObject()));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(*changes, std::vector<bool>{true});
  RunSeconds(0.3f);
  EXPECT_NEAR(knobX(), 36.0f, 1e-3f);
  EXPECT_EQ(toggle->BGImg->color, game::widgets::palette::kSuccess);
  RunFrames(TapOn(runtime(), toggle->gameObject()));
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(*changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleSwitchTest, ARefreshDuringTheLockOutShowsTheStoredValue) {
  // A tap, the panel closed and opened again at once: its refresh brings the stored value back.
  toggle->Toggle(true);
  toggle->gameObject().SetActive(false);
  RunFrames(2);
  toggle->gameObject().SetActive(true);
  // SetToggle must not be held back by the lock-out that Toggle began. The value differs from the
  // one shown, so it raises a second change.
  toggle->SetToggle(false);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(*changes, (std::vector<bool>{true, false}));
  RunSeconds(0.35f);
  // The knob ends at the off side, so the move towards +36 that was cut short must not go on after
  // the refresh.
  EXPECT_NEAR(knobX(), -36.0f, 1e-3f);
  EXPECT_EQ(toggle->BGImg->color, game::widgets::palette::kDisabled);
  toggle->SetToggle(false);  // already showing it: no change raised
  EXPECT_EQ(changes->size(), 2u);
  // Being switched off in the middle of the lock-out must not leave the switch locked for good.
  EXPECT_TRUE(toggle->canToggle());
}

TEST_F(WidgetsTest, TheFloatingCounterCountsByItsStepAndRisesThroughItsPlace) {
  engine::GameObject& root = runtime().CreateObject("counter");
  engine::GameObject& label = runtime().CreateObject("label");
  label.transform().SetParent(&root.transform());
  label.transform().SetLocalPosition({0.5f, 0.25f, 0.0f});
  auto& text = label.AddComponent<engine::WorldText>();
  auto& counter = root.AddComponent<game::NumTxtSystem>();
  counter.txt = &text;
  counter.txtPos = &label;
  RunFrames(1);
  // Only the height is replaced: the label's x of 0.5 is kept, while its y of 0.25 gives way to
  // -1, where the rise begins.
  EXPECT_EQ(counter.startPos, glm::vec3(0.5f, -1.0f, 0.0f));

  const engine::Color gold = game::widgets::palette::kCoin;
  counter.TxtNumAnimation(0.5f, 3, gold);
  std::vector<std::string> shown;
  // The animation lasts 0.5 s, or 30 frames, and the loop runs 60 so that any counting past the
  // end would show up. Texts are recorded when they change, not once a frame. After frame index
  // 14, 15 frames or 0.25 s have passed, which is the half.
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    if (shown.empty() || shown.back() != text.text)
      shown.push_back(text.text);
    if (frame == 14) {  // at the half: in place and opaque
      EXPECT_NEAR(label.transform().localPosition().y, 0.0f, 0.01f);
      EXPECT_NEAR(text.color.a, 1.0f, 0.01f);
      EXPECT_NEAR(text.color.r, gold.r, 1e-4f);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"+0", "+3", "+6", "+9", "+12"}));
  // The text is written before the step is added: "+12" is the last one shown, and the counter
  // already holds 15, the number that would come next.
  EXPECT_EQ(counter.counter, 15);
  EXPECT_NEAR(label.transform().localPosition().y, 1.0f, 1e-4f);
  EXPECT_NEAR(text.color.a, 0.0f, 1e-4f);
}

TEST_F(WidgetsTest, TheCountersDebugKeyIsNotAFlightKey) {
  engine::GameObject& root = runtime().CreateObject("counter");
  auto& text = root.AddComponent<engine::WorldText>();
  auto& counter = root.AddComponent<game::NumTxtSystem>();
  counter.txt = &text;
  counter.txtPos = &root;
  RunFrames(1);
  engine::Input& input = *runtime().GetSystem<engine::Input>();
  // Pressing a key used in flight must not start the counter. Each key is released and given three
  // frames before the next, so a late reaction would still be caught by the check after the loop.
  for (const engine::Key flightKey : {engine::Key::Q, engine::Key::E, engine::Key::Z,
                                      engine::Key::C, engine::Key::Space, engine::Key::W}) {
    input.KeyDown(flightKey);
    input.KeyUp(flightKey, 1);
    RunFrames(3);
  }
  EXPECT_EQ(text.text, "");
  input.KeyDown(game::NumTxtSystem::kDebugKey);
  input.KeyUp(game::NumTxtSystem::kDebugKey, 1);
  RunFrames(3);
#ifdef NDEBUG
  // Builds that define NDEBUG must not react to the debug key; in other builds it starts the
  // animation, whose first text is "+0".
  EXPECT_EQ(text.text, "");
#else
  EXPECT_EQ(text.text, "+0");
#endif
}

TEST_F(WidgetsTest, EachFeedbackEventShowsACopyOfTheTemplateSayingItsText) {
  runtime().templates().Register(
      "Feedback", [](const engine::TemplateContext& context) -> engine::GameObject& {
        engine::RectTransform& box =
            engine::RectTransform::Create(context.runtime, "Feedback", context.parent);
        // The template is deliberately placed away from the origin, so that the position check
        // below proves each copy is moved to its parent's centre.
        box.SetAnchoredPosition({300.0f, 300.0f});
        Box(box, "label", {0, 0}, {400, 80}).gameObject().AddComponent<engine::Text>();
        return box.gameObject();
      });
  engine::RectTransform& parent = Box(*canvas, "feedback", {0, 200}, {400, 80});
  auto& feedback = canvas->gameObject().AddComponent<game::ActionFeedbackText>();
  feedback.textParent = &parent.gameObject();
  feedback.textTemplate = "Feedback";
  // This test runs no frames at all. The component must therefore be listening as soon as it is
  // added, and must make and fill the copy inside TriggerEvent.
  for (const char* said : {"Nice!", "Perfect!"}) {
    game::EventManager::TriggerEvent(game::GameConstants::GameEvents::ACTION_FEEDBACK,
                                     game::EventParam({.paramStr = said}));
  }
  ASSERT_EQ(parent.childCount(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    engine::Transform& copy = parent.GetChild(i);
    EXPECT_EQ(engine::RectTransform::Of(copy.gameObject())->anchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(copy.gameObject().GetComponentInChildren<engine::Text>()->text,
              i == 0 ? "Nice!" : "Perfect!");
  }
}

TEST_F(WidgetsTest, TheExplanationShowsItsTextAndWithoutOneShowsNothingAndSaysSoOnce) {
  engine::RectTransform& root = Box(*canvas, "Explanation", {0, 0}, {600, 400});
  auto& popup = root.gameObject().AddComponent<game::ExplanationPopup>();
  auto& label = Box(root, "text", {0, 0}, {600, 400}).gameObject().AddComponent<engine::Text>();
  popup.explanationText = &label;
  // Without an animation, two frames are enough for the popup to open or close.
  popup.animDuration = 0.0f;
  popup.Initialize();
  // The text is copied while the popup is up, before Hide can touch the label. Each round ends
  // closed, so the next Show starts from the same state.
  const auto showAndClose = [&](const game::PopupData& data) {
    popup.Show(data);
    RunFrames(2);
    const std::string text = label.text;
    popup.Hide(true);
    RunFrames(2);
    return text;
  };
  EXPECT_EQ(showAndClose({std::string("Coins double for a minute.")}),
            "Coins double for a minute.");
  // Neither empty data nor a number is an explanation. Both must also clear the sentence left by
  // the first round, and together they log a single line.
  EXPECT_EQ(showAndClose({}), "");
  EXPECT_EQ(showAndClose({42}), "");
  EXPECT_EQ(log().Count("Shown without an explanation text"), 1u);
}

TEST_F(WidgetsTest, ASliderLetGoOverItTellsWhereItWasLeft) {
  engine::Image& area = game::widgets::Shape(*canvas, "slider", {0, 0}, {600, 90},
                                             engine::Color(0.0f, 0.0f, 0.0f, 0.1f));
  auto& slider = area.gameObject().AddComponent<engine::Slider>();
  engine::RectTransform& handle = Box(*area.rectTransform(), "handle", {0, 0}, {60, 60});
  slider.SetHandleRect(&handle);
  auto& drag = area.gameObject().AddComponent<game::SliderDrag>();
  std::vector<float> ends;
  const engine::UiConnection listening =
      drag.EndDrag.Connect([&ends](float value) { ends.push_back(value); });
  RunFrames(1);
  const auto corners = area.rectTransform()->worldCorners();
  // Corners 0 and 2 lie on a diagonal, so these points are a quarter and three quarters of the way
  // along it. They differ in height too, which is why the drag below ends at left.y and stays
  // level.
  const glm::vec2 left = corners[0] * 0.75f + corners[2] * 0.25f;
  const glm::vec2 right = corners[0] * 0.25f + corners[2] * 0.75f;
  engine::Input& input = *runtime().GetSystem<engine::Input>();
  RunFrames(engine::ScriptDrag(input, left, {right.x, left.y}, 6) + 1);
  ASSERT_EQ(ends.size(), 1u);
  // The area is 600 wide and the drag ends 450 from its left edge: 450 / 600 = 0.75.
  EXPECT_NEAR(ends[0], 0.75f, 0.02f);
  EXPECT_FLOAT_EQ(drag.SliderValue(), slider.value());
  // Let go far off the slider: no end is told.
  RunFrames(engine::ScriptDrag(input, right, {right.x, right.y + 500.0f}, 6) + 1);
  EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Covers the tutorials from their packaged texts to the completion event. A step is shown by the
 * popup and ends with a tap or with the event named in completeOn; the popup then announces
 * TUTORIAL_COMPLETED with the tutorial's name, and the manager sets the matching flag. Most tests
 * hand steps straight to the popup, and the event log records what was announced. The slide and
 * text feedbacks are tested on panels of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/tutorials/feedback.h"
#include "game/flow/tutorials/slide_feedback.h"
#include "game/flow/tutorials/tutorial_manager.h"
#include "game/flow/tutorials/tutorial_popup.h"
#include "game/flow/tutorials/tutorial_texts.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/ui_animation/ui_framework_test.h"
#include "game/ui/screens/tutorial_screen.h"
#include "support/event_log.h"

namespace loftwing::testing {
namespace {

using game::TutorialModel;
using game::TutorialPopup;
using Name = TutorialModel::TutorialName;
using State = game::Popup::State;
constexpr const char* kCompleted = game::TutorialManager::Events::TUTORIAL_COMPLETED;
// Any event name would do: a step or slide is told to wait for it, and the test raises it by hand.
constexpr const char* kAction = "SOMETHING_DONE";

// The tutorial popup of the game scene with its manager, over a button a step can point at.
class TutorialsTest : public UiFrameworkTest {
 protected:
  TutorialsTest() {
    runtime().CreateObject("SaveManager").AddComponent<game::SaveManager>();
    popup_ = &game::BuildTutorialPopup(canvas());
    runtime().CreateObject("PopupManager").AddComponent<game::PopupManager>().popupInfos = {
        {"tutorial", popup_}};
    manager_ = &runtime().CreateObject("TutorialManager").AddComponent<game::TutorialManager>();
    target_ = &Object("target");
    // The log is attached for the completion event alone, so each entry stands for one
    // announcement.
    events_ = &EventLog::Attach(runtime(), {kCompleted});
  }

  // The step is always Tutorial2, so a completion should set tutorial2Completed and leave the
  // other two flags alone. An empty completeOn names no event to wait for.
  TutorialModel Step(TutorialModel::Type type, std::string completeOn = {}) {
    TutorialModel step;
    step.tutorialName = Name::Tutorial2;
    step.type = type;
    step.text = "Do it";
    step.target = target_;
    step.completeOn = std::move(completeOn);
    return step;
  }
  // Goes past the TutorialManager. The popup takes its data as std::any, so the steps must be
  // wrapped as exactly a vector of TutorialModel; with another type inside, the popup closes
  // again.
  void Show(std::vector<TutorialModel> steps) {
    popup_->Show({std::any(std::move(steps))});
    RunFrames(1);
  }
  // An announcement without a name is listed as an empty string rather than left out, so the
  // length is still the number of announcements.
  std::vector<std::string> Completed() const {
    std::vector<std::string> names;
    for (const auto& entry : events_->entries)
      names.push_back(entry.param.paramStr.value_or(""));
    return names;
  }

  // These point to objects the runtime owns and are valid only as long as it keeps them.
  TutorialPopup* popup_ = nullptr;
  game::TutorialManager* manager_ = nullptr;
  engine::GameObject* target_ = nullptr;
  EventLog* events_ = nullptr;
};

TEST_F(TutorialsTest, TheShippedTextsReadAndBrokenOnesAreRefusedWithTheirFault) {
  engine::Result<std::string> shipped = runtime().resources().LoadText(game::kTutorialTextsPath);
  ASSERT_TRUE(shipped);
  engine::Result<std::vector<TutorialModel>> read =
      game::ParseTutorialTexts(shipped.value(), game::kTutorialTextsPath);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read.value().size(), 3u);
  // The fault is a piece of text the error must contain. For most cases it is the name of the
  // offending field; for text that is no JSON it is the source name passed to the parser, here T.
  struct Case {
    const char* text;
    const char* fault;
  };
  // A name must be one of the known tutorials, may not be Empty and may occur only once; the text
  // must be present and not empty.
  const Case cases[] = {
      {"not json", "T: "},
      {R"({"tutorials": []})", "tutorials"},
      {R"({"tutorials": [{"name": "Tutorial4", "text": "x"}]})", "name"},
      {R"({"tutorials": [{"name": "Empty", "text": "x"}]})", "name"},
      {R"({"tutorials": [{"name": "Tutorial1"}]})", "text"},
      {R"({"tutorials": [{"name": "Tutorial1", "text": ""}]})", "text"},
      {R"({"tutorials": [{"name": "Tutorial1", "text": "x", "position": "under"}]})", "position"},
      {R"({"tutorials": [{"name": "Tutorial1", "text": "x", "textDistanceY": 1e9}]})",
       "textDistanceY"},
      {R"({"tutorials": [{"name": "Tutorial1", "text": "x"}, {"name": "Tutorial1", "text": "y"}]})",
       "name"},
  };
  for (const Case& c : cases) {
    engine::Result<std::vector<TutorialModel>> refused = game::ParseTutorialTexts(c.text, "T");
    // An assertion that stops the test, because error() below is only meaningful for a refused
    // text.
    ASSERT_FALSE(refused) << c.text;
    EXPECT_NE(refused.error().find(c.fault), std::string::npos) << refused.error();
  }
}

TEST_F(TutorialsTest, StepArraysThatDoNotMatchAreRefusedAndNothingShows) {
  const engine::Ref<engine::GameObject> target(*target_);
  log().ExpectError("PlayTutorials needs as many names as targets");
  // Two targets with one name, then no steps at all: neither call may open the popup.
  manager_->PlayTutorials({target, target}, {Name::Tutorial1});
  manager_->PlayTutorials({}, {});
  RunFrames(1);
  EXPECT_EQ(popup_->state(), State::Hidden);
  // Shown straight with no steps (or data of another kind), the popup closes again.
  popup_->Show({});
  RunFrames(20);
  EXPECT_EQ(popup_->state(), State::Hidden);
  // The data is present this time, but holds an int instead of steps.
  popup_->Show({std::any(42)});
  RunFrames(20);
  EXPECT_EQ(popup_->state(), State::Hidden);
  EXPECT_TRUE(Completed().empty());

  // Only a target and a name are passed in, so the completeOn checked below has to come from the
  // packaged text for Tutorial3.
  manager_->PlayTutorials({target}, {Name::Tutorial3});
  RunFrames(1);
  ASSERT_EQ(popup_->state(), State::Showing);
  ASSERT_EQ(popup_->steps().size(), 1u);
  EXPECT_EQ(popup_->steps().front().completeOn, "JOYSTICK_INPUT") << "the packaged text's";
}

TEST_F(TutorialsTest, AnExplanationTakesOneTapPerShowingEvenDuringItsExit) {
  Show({Step(TutorialModel::Type::explain), Step(TutorialModel::Type::highlight)});
  EXPECT_EQ(popup_->stepCounter(), 1) << "only the first step shows";
  RunFrames(30);
  Tap({0, 0});
  ASSERT_EQ(popup_->state(), State::Hidding);
  Tap({0, 0});  // again while it fades out
  // Invoking the button directly goes around the touch handling, so the handler itself has to
  // ignore a repeat during the exit.
  popup_->overBtn->onClick.Invoke();
  EXPECT_EQ(Completed(), (std::vector<std::string>{"Tutorial2"}));
  EXPECT_TRUE(manager_->tutorial2Completed);
  EXPECT_FALSE(manager_->tutorial1Completed);
  // Completing the explanation drops the second step too, so nothing is left to show later.
  EXPECT_TRUE(popup_->steps().empty());
}

TEST_F(TutorialsTest, AHighlightLetsTouchesThroughAndCompletesOnceOnItsAction) {
  int presses = 0;
  target_->AddComponent<engine::Image>();
  target_->AddComponent<engine::Button>().onClick.AddListener([&presses] { ++presses; });
  Show({Step(TutorialModel::Type::highlight, kAction)});
  RunFrames(30);
  // One tap lands on the target and the other beside it, which is why a single press is expected
  // from the two.
  Tap({0, 0});
  Tap({300, 600});
  EXPECT_EQ(presses, 1) << "the target took the tap";
  EXPECT_TRUE(Completed().empty()) << "a tap is not the action";
  game::EventManager::TriggerEvent(kAction, game::EventParam());
  // Raised twice in a row and once more after the popup has closed; only the first may count.
  game::EventManager::TriggerEvent(kAction, game::EventParam());
  RunFrames(30);
  game::EventManager::TriggerEvent(kAction, game::EventParam());
  EXPECT_EQ(Completed(), (std::vector<std::string>{"Tutorial2"}));
  EXPECT_EQ(popup_->state(), State::Hidden);
}

TEST_F(TutorialsTest, AnAnnouncementWithoutANameMarksNothing) {
  game::EventManager::TriggerEvent(kCompleted, game::EventParam());
  // Tutorial9 is not a known name, so it has to be ignored just like a missing one.
  game::EventManager::TriggerEvent(kCompleted, game::EventParam({.paramStr = "Tutorial9"}));
  EXPECT_FALSE(manager_->tutorial1Completed || manager_->tutorial2Completed ||
               manager_->tutorial3Completed);
  game::EventManager::TriggerEvent(kCompleted, game::EventParam({.paramStr = "Tutorial3"}));
  EXPECT_TRUE(manager_->tutorial3Completed);
  EXPECT_FALSE(manager_->tutorial1Completed || manager_->tutorial2Completed);
}

TEST_F(TutorialsTest, TheSlideAnnouncesItsEndWithoutANameAfterItsStatesLength) {
  engine::GameObject& panel = Object("Slide");
  // The panel stays inactive until the animator's states and the event name are set, so the slide
  // does not wake half configured.
  panel.SetActive(false);
  auto& animator = panel.AddComponent<engine::Animator>();
  animator.controller.AddState("Shown").AddState("Exit", 0.5f);
  animator.controller.OnTrigger("Shown", "Exit", "exit");
  auto& slide = panel.AddComponent<game::SlideFeedback>();
  slide.feedbackEventString = kAction;
  panel.SetActive(true);
  RunFrames(1);
  game::EventManager::TriggerEvent(kAction, game::EventParam());
  // The Exit state lasts 0.5 s: after about 0.4 s nothing may be announced yet, and another 0.2 s
  // goes past the end. The casts round down to whole frames, which the margins allow for.
  RunFrames(static_cast<int>(0.4f / kFrameTime));
  EXPECT_EQ(events_->Count(kCompleted), 0);
  RunFrames(static_cast<int>(0.2f / kFrameTime));
  ASSERT_EQ(events_->Count(kCompleted), 1);
  EXPECT_EQ(Completed(), (std::vector<std::string>{""}));
  EXPECT_FALSE(manager_->tutorial1Completed || manager_->tutorial2Completed ||
               manager_->tutorial3Completed);
}

TEST_F(TutorialsTest, TheFeedbackPulsesItsTextWithOneTweenHoweverOftenItIsAsked) {
  engine::RectTransform& panel = Box("Feedback", canvas());
  auto& feedback = panel.gameObject().AddComponent<game::Feedback>();
  feedback.text = &Box("Text", panel).gameObject().AddComponent<engine::Text>();
  RunFrames(1);
  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  // Counted after the first frame, so tweens that already exist do not distort the comparison.
  const std::size_t before = tweens.activeCount();
  // The calls come seven frames apart, so each later one arrives after the first has had time to
  // start its tween; five calls may still add only one.
  for (int i = 0; i < 5; ++i) {
    feedback.Highlight();
    RunFrames(7);
  }
  EXPECT_EQ(tweens.activeCount(), before + 1);
}

}  // namespace
}  // namespace loftwing::testing

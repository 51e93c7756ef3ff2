/*
 * Drives two popups and their manager through whole frames and checks state, opacity, scale,
 * stored callback and bus events as they open and close. The fixture lists both popups in the
 * manager's popupInfos, so a test can go through the manager by id or call the popup directly. A
 * test that reads the bus log calls Listen before the shows it wants recorded. Each quarter-second
 * frame is half of an animation, so one frame gives the midpoint and two the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_close_button.h"
#include "game/framework/popups/popup_manager.h"
#include "ui_framework_test.h"

namespace loftwing::testing {
namespace {

using game::Popup;
using game::PopupData;
using game::PopupManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = Popup::State;

// A popup that remembers what it was shown with.
class ProbePopup : public Popup {
 public:
  // One entry per accepted show; a refused one adds nothing, so the size counts real openings.
  std::vector<PopupData> shownWith;

 protected:
  void OnShowing(const PopupData& inData) override { shownWith.push_back(inData); }
};

// What the bus carried: "+id" for an opening, "-id" for a closing.
struct BusLog {
  std::vector<std::string> seen;
  void Opened(const game::EventParam& param) { Note('+', param); }
  void Closed(const game::EventParam& param) { Note('-', param); }
  // An event without an id is noted as "+?" or "-?" instead of reading an empty optional.
  void Note(char sign, const game::EventParam& param) {
    std::string line(1, sign);
    line += param.paramStr.value_or("?");
    seen.push_back(std::move(line));
  }
};

class PopupTest : public UiFrameworkTest {
 protected:
  // 0.5 s animations over quarter-second frames.
  static constexpr float kQuarter = 0.25f;

  // popupInfos is filled after the manager component is added, so the hold lasts to the end of the
  // constructor and covers both registrations.
  PopupTest() {
    engine::Runtime::ActivationHold hold(runtime());
    manager = &runtime().CreateObject("PopupManager").AddComponent<PopupManager>();
    completed = &Make(std::string(game::Name(game::PopupId::level_completed)));
    settings = &Make(std::string(game::Name(game::PopupId::settings)));
  }

  // Opacity belongs to the popup's own group, scale to the card inside it, so the two can be
  // checked apart.
  ProbePopup& Make(const std::string& id) {
    engine::RectTransform& root = Box(id, canvas(), {0, 0}, {1080, 1920});
    auto& popup = root.gameObject().AddComponent<ProbePopup>();
    popup.animDuration = 0.5f;
    popup.SetAnimContainer(&Box("card", root, {0, 0}, {800, 600}));
    manager->popupInfos.push_back({id, &popup});
    return popup;
  }
  void Listen() {
    opened_ =
        game::EventManager::Subscribe(PopupManager::Events::POPUP_OPENED, {&bus, &BusLog::Opened});
    closed_ =
        game::EventManager::Subscribe(PopupManager::Events::POPUP_CLOSED, {&bus, &BusLog::Closed});
  }
  static float Alpha(Popup& popup) { return popup.CG().alpha; }
  static float Scale(Popup& popup) { return popup.animContainer()->localScale().x; }
  void Quarters(int count) { RunFrames(count, kQuarter); }

  PopupManager* manager = nullptr;
  ProbePopup* completed = nullptr;
  ProbePopup* settings = nullptr;
  // Declared before the subscriptions, which are given its address, so it is destroyed after them.
  BusLog bus;

 private:
  game::EventSubscription opened_;
  game::EventSubscription closed_;
};

TEST_F(PopupTest, RegisteredPopupsRestHiddenUntilShownThenFadeAndScaleIn) {
  RunFrames(1);
  EXPECT_FALSE(completed->gameObject().activeSelf());
  EXPECT_EQ(completed->state(), State::Hidden);
  EXPECT_EQ(Alpha(*completed), 0.0f);
  Listen();

  manager->Show("level_completed", {std::any(7)});
  EXPECT_EQ(completed->state(), State::Showing);
  EXPECT_TRUE(completed->gameObject().activeSelf());
  EXPECT_EQ(Scale(*completed), 0.0f);  // from the first frame
  ASSERT_EQ(completed->shownWith.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(completed->shownWith[0].at(0)), 7);
  // 0.25 s of 0.5 s is progress 0.5; the opacity follows 1 - (1 - 0.5)^3 = 0.875.
  Quarters(1);
  EXPECT_FLOAT_EQ(Alpha(*completed), 0.875f);  // eased out
  EXPECT_FLOAT_EQ(Scale(*completed), 0.5f);    // the linear default curve
  Quarters(1);
  EXPECT_EQ(completed->state(), State::Shown);
  EXPECT_EQ(Alpha(*completed), 1.0f);
  EXPECT_EQ(completed->animContainer()->localScale(), glm::vec3(1.0f));
  EXPECT_THAT(bus.seen, ElementsAre("+level_completed"));
  ASSERT_EQ(manager->activePopups().size(), 1u);
  EXPECT_EQ(manager->activePopups()[0], completed);
}

TEST_F(PopupTest, ShowingAnOpenPopupIsRefusedButReplacesItsCallback) {
  Listen();
  std::vector<std::string> calls;
  manager->Show("settings", {}, [&](bool, const PopupData&) { calls.emplace_back("first"); });
  Quarters(1);
  // The call is refused, yet its callback takes the place of the first; the manager's call below
  // replaces it again, so just "third" is left to run.
  EXPECT_FALSE(settings->Show({}, [&](bool, const PopupData&) { calls.emplace_back("second"); }));
  manager->Show("settings", {}, [&](bool, const PopupData&) { calls.emplace_back("third"); });
  EXPECT_EQ(manager->activePopups().size(), 1u);
  EXPECT_THAT(bus.seen, ElementsAre("+settings"));
  EXPECT_EQ(settings->shownWith.size(), 1u);
  manager->CloseActivePopup();
  EXPECT_THAT(calls, ElementsAre("third"));
}

TEST_F(PopupTest, HideWhileShowingFreezesTheScaleAndFadesOutFromFull) {
  manager->Show("settings");
  Quarters(1);
  // Opacity had reached 0.875 and jumps to full when hiding begins; one frame later the same
  // easing leaves 1 - 0.875 = 0.125.
  settings->Hide(true);
  EXPECT_EQ(settings->state(), State::Hidding);
  EXPECT_EQ(Alpha(*settings), 1.0f);
  Quarters(1);
  EXPECT_FLOAT_EQ(Scale(*settings), 0.5f);
  EXPECT_FLOAT_EQ(Alpha(*settings), 0.125f);
  EXPECT_TRUE(settings->gameObject().activeSelf());
  EXPECT_FALSE(settings->Show());  // still fading out
  Quarters(1);
  EXPECT_FLOAT_EQ(Scale(*settings), 0.5f);
  EXPECT_EQ(settings->state(), State::Hidden);
  EXPECT_FALSE(settings->gameObject().activeSelf());
  EXPECT_TRUE(settings->Show());  // open again once hidden
}

TEST_F(PopupTest, TheCloseCallbackRunsWhenTheFadeStartsAndStaysStored) {
  struct Call {
    bool cancelled;
    int out;
    State state;
    float alpha;
  };
  std::vector<Call> calls;
  manager->Show("level_completed", {}, [&](bool cancelled, const PopupData& out) {
    // -1 marks a close without data, so it can't be mistaken for the 2 passed below.
    calls.push_back({cancelled, out.empty() ? -1 : std::any_cast<int>(out[0]), completed->state(),
                     Alpha(*completed)});
  });
  Quarters(2);
  completed->Hide(false, {std::any(2)});
  // No frame has run since Hide, so the callback was called inside it, before the fade lowered the
  // opacity.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].cancelled);
  EXPECT_EQ(calls[0].out, 2);
  EXPECT_EQ(calls[0].state, State::Hidding);
  EXPECT_EQ(calls[0].alpha, 1.0f);
  completed->Hide(true);  // already hiding: nothing
  Quarters(2);
  EXPECT_EQ(calls.size(), 1u);

  completed->Show();  // no callback given: none is stored
  Quarters(2);
  completed->Hide(true);
  // A callback kept from the first Show would make this 2.
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PopupTest, ClosingTakesTheTopmostAndEveryWayOfClosingIsAnnounced) {
  Listen();
  EXPECT_FALSE(manager->CloseActivePopup());
  manager->Show("level_completed");
  manager->Show("settings");
  Quarters(2);
  EXPECT_TRUE(manager->CloseActivePopup());
  EXPECT_EQ(settings->state(), State::Hidding);
  EXPECT_EQ(completed->state(), State::Shown);
  ASSERT_EQ(manager->activePopups().size(), 1u);
  EXPECT_EQ(manager->activePopups()[0], completed);

  completed->Hide(false);  // its own button
  // Hiding the popup directly also takes it off the manager's list, at the start of the fade.
  EXPECT_THAT(manager->activePopups(), IsEmpty());
  // settings must finish its fade before the next Show, which a popup still hiding refuses.
  Quarters(2);
  manager->Show("settings");
  manager->Hide("settings", true);  // announced by the popup and by the manager
  manager->Hide("nothing", true);   // unknown ids are ignored
  EXPECT_THAT(bus.seen, ElementsAre("+level_completed", "+settings", "-settings",
                                    "-level_completed", "+settings", "-settings", "-settings"));
}

TEST_F(PopupTest, UnknownIdsLogAndTheFirstRegistrationWins) {
  log().ExpectError("[PopupController] Popup with id spinner does not exist");
  manager->Show("spinner");
  EXPECT_THAT(manager->activePopups(), IsEmpty());

  auto& unlisted = Box("unlisted", canvas()).gameObject().AddComponent<ProbePopup>();
  manager->popupInfos.push_back({"settings", &unlisted});
  // One popup under two ids: looking up its id gives the earlier entry.
  manager->popupInfos.push_back({"settings_copy", settings});
  EXPECT_EQ(manager->GetPopupById("settings"), settings);
  EXPECT_EQ(manager->GetPopupById("settings_copy"), settings);
  EXPECT_EQ(manager->GetPopupById("tutorial"), nullptr);
  EXPECT_EQ(manager->GetPopupId(*settings), "settings");
  // With both extra entries gone, unlisted belongs to no entry and its id is empty.
  manager->popupInfos.pop_back();
  manager->popupInfos.pop_back();
  EXPECT_EQ(manager->GetPopupId(unlisted), "");
}

TEST_F(PopupTest, ACloseButtonClosesTheTopmostPopup) {
  engine::RectTransform& close = Box("close", *settings->animContainer(), {350, 250}, {100, 100});
  close.gameObject().AddComponent<engine::Image>();
  close.gameObject().AddComponent<engine::Button>();
  close.gameObject().AddComponent<game::PopupCloseButton>();
  bool cancelled = false;
  manager->Show("settings", {}, [&](bool c, const PopupData&) { cancelled = c; });
  // Forty frames of 1/60 s are about 0.67 s, past the 0.5 s opening, so the card has full size and
  // the button sits at the tapped point.
  RunFrames(40);
  Tap({350, 250});
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(settings->state(), State::Hidding);
  EXPECT_THAT(manager->activePopups(), IsEmpty());
}

}  // namespace
}  // namespace loftwing::testing

// The prize wheel as a player meets it: the menu button, the wheel, the prize and the
// not-enough-coins popups over the coin, heart and timer managers and the ads facade over a
// network the test plays. Buttons are pressed with taps where they are drawn.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/popups/popup_back_key.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/progression/spinner/spinner_button.h"
#include "game/progression/spinner/spinner_manager.h"
#include "game/progression/spinner/spinner_not_enough.h"
#include "game/progression/spinner/spinner_popup.h"
#include "game/progression/spinner/spinner_prize.h"
#include "game/progression/spinner/spinner_prize_popup.h"
#include "game/progression/spinner/spinner_prizes_json.h"
#include "game/progression/timers/elapsed_time_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/game_widgets.h"
#include "game/ui/spinner/spinner_screens.h"
#include "screen_taps.h"
#include "scripted_ad_network.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using Popup = game::Popup;
// Launch attaches the event log to this one name, and the tests count it to see how often a prize
// was paid in coins.
constexpr const char* kMoney = game::SpinnerPrizePopup::Events::MONEY_PURCHASES;
// One slice that can win (50 coins) and one that never can.
constexpr const char* kFiftyCoins = R"({"slices": [
  {"type": "money", "count": 50, "angle": 0, "chance": 1},
  {"type": "heart", "count": 1, "angle": 180, "chance": 0}]})";

// Each Launch builds the whole scene and sets the pointers below again. They belong to the current
// run, so a Relaunch has to be followed by a Launch before they are used.
class SpinnerTest : public HeadlessTest {
 protected:
  // Tests fill this by position, as in {100, true}, so the order of the fields matters. Fields
  // left out keep the defaults given here.
  struct Setup {
    game::CoinAmount coins = 100;
    bool freeSpin = false;
    // The wheel's data file; empty: the shipped one.
    std::string prizes = kFiftyCoins;
  };

  void Launch(const Setup& setup) {
    // A test's own wheel data goes into an assets folder inside the data folder. The relaunch
    // comes before the scene is registered, because registering on the old runtime would be lost
    // with it.
    if (!setup.prizes.empty()) {
      const std::filesystem::path assets = dataFolder() / "assets";
      std::filesystem::create_directories(assets / "Spinner");
      // The stream is a temporary that closes at the end of this statement, so the file is
      // complete before the relaunch can read it.
      std::ofstream(assets / "Spinner/SpinnerPrizes.json") << setup.prizes;
      SetAssetsFolder(assets);
      Relaunch();
    }
    // The setup is captured by value, so the builder does not depend on the caller's temporary.
    runtime().scenes().Register("Game", [this, setup](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("GameManager").AddComponent<game::GameManager>().startingHeart = 3;
      scene.CreateObject("CoinManager").AddComponent<game::CoinManager>().StartWithCoins =
          setup.coins;
      auto& timers =
          scene.CreateObject("ElapsedTimeManager").AddComponent<game::ElapsedTimeManager>();
      timers.timeRegisters.resize(2);
      timers.timeRegisters[0].typeName = "heart";
      timers.timeRegisters[1].typeName = "spinner";
      // A free spin starts as a timer that has already run out: 600 seconds is the ten-minute wait
      // that the button shows as 00:10:00 after a restart.
      timers.timeRegisters[1].timeCompleted = setup.freeSpin;
      timers.timeRegisters[1].totalElapsedTime = setup.freeSpin ? 600 : 0;
      scene.CreateObject("HeartManager").AddComponent<game::HeartManager>();
      engine::GameObject& adsObject = scene.CreateObject("AdsManager");
      // The scripted network is handed to the ads manager while the scene is being built, so the
      // advert button ends up at an object whose outcomes the test decides.
      network = &adsObject.AddComponent<ScriptedAdNetwork>();
      adsObject.AddComponent<game::AdsManager>()._networkHandler = network;

      engine::Canvas& page = Canvas("Page", 0);
      // Built ahead of the spinner manager, which is given a pointer to it below.
      button = &game::BuildSpinnerButton(page.transform(), {-300.0f, 500.0f});
      auto& manager = scene.CreateObject("SpinnerManager").AddComponent<game::SpinnerManager>();
      manager.prizesPath = game::kSpinnerPrizesPath;
      manager.wheelLabels = game::kWheelLabels;
      manager.mainMenuButton = button;

      engine::Canvas& popups = Canvas("Popups", 20);
      wheel = &game::BuildSpinnerPopup(popups.transform());
      prize = &game::BuildSpinnerPrizePopup(popups.transform());
      notEnough = &game::BuildSpinnerNotEnough(popups.transform());
      auto& popupManager = scene.CreateObject("PopupManager").AddComponent<game::PopupManager>();
      popupManager.popupInfos = {
          {"spinner", wheel}, {"spinnerPrize", prize}, {"spinnerNotEnough", notEnough}};
      popupManager.gameObject().AddComponent<game::PopupBackKey>();
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(2);
    // Attached after the first frames, so events from start-up are not counted, and once per
    // launch, so each run counts from zero.
    events = &EventLog::Attach(runtime(), {kMoney});
  }

  engine::Canvas& Canvas(const char* name, int order) {
    engine::Canvas& canvas = engine::Canvas::Create(runtime(), name);
    canvas.sortingOrder = order;
    canvas.gameObject().AddComponent<engine::CanvasScaler>();
    return canvas;
  }
  // The same tap helper as for the settings, for buttons alone: it runs the frames the tap takes
  // and one more for its effect.
  void Press(const engine::Ref<engine::Button>& control) {
    ASSERT_TRUE(control.alive());
    RunFrames(TapOn(runtime(), control->gameObject()) + 1);
  }
  // Goes through the menu button as a player would, so the button has to be visible and uncovered.
  // The 30 frames cover the wheel's entrance.
  void OpenWheel() {
    Press(button->spinnerButton);
    RunFrames(30);
    ASSERT_EQ(wheel->state(), Popup::State::Shown);
  }
  void BackKey() {
    // Press and release fall in separate frames, and the key is left up so that the next call
    // counts as a new press.
    runtime().GetSystem<engine::Input>()->KeyDown(engine::Key::Escape);
    RunFrames(1);
    runtime().GetSystem<engine::Input>()->KeyUp(engine::Key::Escape);
    RunFrames(1);
  }
  // The spin's five seconds and the prize popup's entrance.
  void RunSpin() { RunFrames(static_cast<int>(game::SpinnerPopup::kSpinSeconds * 60) + 40); }

  game::CoinAmount Coins() const { return game::CoinManager::Instance()->GetCoinCount(); }
  game::ElapsedTimeModel& Timer() {
    return *game::ElapsedTimeManager::Instance()->GetModel("spinner");
  }
  // This is the button's face; the edge around it is the Image on the button's own object, which
  // is why that one is checked separately.
  static engine::Color FaceOf(const engine::Ref<engine::Button>& b) {
    return b->targetGraphic()->color;
  }
  static bool Interactable(const engine::Ref<engine::Button>& b) {
    // Tested from left to right: a destroyed button is never dereferenced, and a hidden one counts
    // as not pressable whatever its own flag says.
    return b.alive() && b->gameObject().activeInHierarchy() && b->IsInteractable();
  }

  ScriptedAdNetwork* network = nullptr;
  game::SpinnerButton* button = nullptr;
  game::SpinnerPopup* wheel = nullptr;
  game::SpinnerPrizePopup* prize = nullptr;
  game::SpinnerNotEnough* notEnough = nullptr;
  EventLog* events = nullptr;
};

TEST_F(SpinnerTest, EachWayOfPayingSpinsOnceOrNotAtAll) {
  enum class Pay { Free, Coins, CoinsShort, AdGranted, AdGrantedTwice, AdClosedEarly, AdFailed };
  struct Case {
    const char* name;
    Pay pay;
    game::CoinAmount coins;
    bool spins;
    game::CoinAmount coinsAfter;  // with the prize claimed
  };
  // The coins follow from a price of 20 and a prize of 50: free or advert gives 100 + 50 = 150,
  // paying gives 100 - 20 + 50 = 130, and 19 coins are one short, so nothing changes.
  const Case cases[] = {
      {"free on the timer", Pay::Free, 100, true, 150},
      {"20 coins", Pay::Coins, 100, true, 130},
      {"19 coins", Pay::CoinsShort, 19, false, 19},
      {"advert granted", Pay::AdGranted, 100, true, 150},
      {"advert granted twice by the network", Pay::AdGrantedTwice, 100, true, 150},
      {"advert closed early", Pay::AdClosedEarly, 100, false, 100},
      {"advert failed", Pay::AdFailed, 100, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    // Without this the coins saved by the case before would carry over and the starting amount of
    // this one would not hold.
    std::filesystem::remove(dataFolder() / "save.json");
    Launch({c.coins, c.pay == Pay::Free});
    OpenWheel();
    // The free and the paid button exclude each other: which one can be pressed depends on the
    // timer alone, even with too few coins.
    EXPECT_EQ(Interactable(wheel->buttonFree), c.pay == Pay::Free);
    EXPECT_EQ(Interactable(wheel->buttonCurrency), c.pay != Pay::Free);
    switch (c.pay) {
      case Pay::Free:
        Press(wheel->buttonFree);
        break;
      case Pay::Coins:
      case Pay::CoinsShort:
        Press(wheel->buttonCurrency);
        break;
      case Pay::AdGranted:
      case Pay::AdGrantedTwice:
      case Pay::AdClosedEarly:
      case Pay::AdFailed: {
        // Set before the press: in the failed case the network says that no advert is ready, and
        // the case ends without any outcome being played.
        network->ready = c.pay != Pay::AdFailed;
        Press(wheel->buttonAd);
        if (c.pay == Pay::AdFailed)
          break;
        ASSERT_EQ(network->pending.placement, "spinner");
        // The network clears its pending show before calling the outcome, so this copy is what
        // allows a callback to be called again late.
        const ScriptedAdNetwork::Show show =
            c.pay == Pay::AdClosedEarly ? network->Close() : network->Grant();
        if (c.pay == Pay::AdGrantedTwice)
          show.onGranted();
        // A close after a grant breaks the facade's promise; it must not spin a second time.
        if (show.onClosed && c.pay != Pay::AdClosedEarly)
          show.onClosed();
        break;
      }
    }
    EXPECT_EQ(wheel->spinning(), c.spins);
    // The state is Showing, not Shown, because the popup has only just begun its entrance in the
    // frames of the press.
    EXPECT_EQ(notEnough->state() == Popup::State::Showing, c.pay == Pay::CoinsShort);
    // Run in the cases without a spin as well, so that a prize turning up late would be noticed.
    RunSpin();
    EXPECT_EQ(prize->state() == Popup::State::Shown, c.spins);
    if (c.spins) {
      Press(prize->buttonOK);
      RunFrames(30);
    }
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(events->Count(kMoney), c.spins ? 1 : 0);
    EXPECT_EQ(Timer().timeCompleted, false) << "only the free spin restarts the timer";
    EXPECT_EQ(Timer().remainingTime > 0, true);
    if (!c.spins) {
      // Nothing was taken: the wheel is still open and its buttons take presses.
      EXPECT_EQ(wheel->state(), Popup::State::Shown);
      EXPECT_TRUE(Interactable(wheel->buttonCurrency));
    } else {
      EXPECT_EQ(wheel->state(), Popup::State::Hidden);
    }
  }
}

TEST_F(SpinnerTest, TheFreeSpinRestartsTheTimerAndLeavesTheButtonCountingDown) {
  Launch({100, true});
  EXPECT_TRUE(button->ready);
  EXPECT_EQ(button->infoText->text, "SPIN READY!");
  OpenWheel();
  Press(wheel->buttonFree);
  // The free spin is used up as the wheel starts, not when the prize is claimed, so leaving
  // halfway does not give it back.
  EXPECT_FALSE(button->ready);
  // Read right after the press, before a whole second has passed, so the full period is still
  // left.
  EXPECT_EQ(Timer().remainingTime, Timer().PeriodSeconds());
  EXPECT_EQ(button->infoText->text, "00:10:00");
  // While the wheel turns, the buttons that cannot be pressed look it: grey, face and edge.
  RunFrames(2);
  EXPECT_EQ(FaceOf(wheel->buttonHide), game::widgets::palette::kDisabled);
  EXPECT_EQ(wheel->buttonHide->gameObject().GetComponent<engine::Image>()->color,
            game::widgets::palette::kDisabledEdge);
  RunSpin();
  Press(prize->buttonOK);
  // Leaves time for the prize and the wheel to close, since the menu button lies under both.
  RunFrames(60);
  OpenWheel();
  EXPECT_FALSE(wheel->buttonFree->gameObject().activeSelf());
  EXPECT_TRUE(Interactable(wheel->buttonCurrency));
  EXPECT_EQ(FaceOf(wheel->buttonCurrency), game::widgets::palette::kPrimary);
  // The colours are checked again after the spin, because the grey put on while turning has to be
  // taken off once the wheel rests.
  EXPECT_EQ(FaceOf(wheel->buttonHide), game::widgets::palette::kDanger);
}

TEST_F(SpinnerTest, TheBackKeyLeavesASpinningWheelOpenAndAClosedPrizeIsStillPaidOnce) {
  Launch({100, false});
  OpenWheel();
  Press(wheel->buttonCurrency);
  // The price is taken at the press, 100 - 20 = 80, so a wheel closed from here on would cost the
  // player a spin.
  ASSERT_EQ(Coins(), 80);
  BackKey();
  EXPECT_EQ(wheel->state(), Popup::State::Shown) << "the back key closed a paid spin";
  RunSpin();
  ASSERT_EQ(prize->state(), Popup::State::Shown);
  // The prize is closed without its OK button and must still pay: 80 + 50 = 130, with a single
  // event.
  BackKey();
  RunFrames(30);
  EXPECT_EQ(prize->state(), Popup::State::Hidden);
  EXPECT_EQ(Coins(), 130);
  EXPECT_EQ(events->Count(kMoney), 1);
  // The wheel went with its prize and opens ready for the next spin.
  EXPECT_EQ(wheel->state(), Popup::State::Hidden);
  OpenWheel();
  EXPECT_TRUE(Interactable(wheel->buttonCurrency));
  EXPECT_TRUE(Interactable(wheel->buttonHide));
  // The same key that was ignored during the spin works now, which shows that the block ends with
  // the spin.
  BackKey();
  EXPECT_EQ(wheel->state(), Popup::State::Hidding) << "a resting wheel closes with the back key";
  EXPECT_EQ(Coins(), 130);
}

TEST_F(SpinnerTest, TheWheelStopsWithThePrizeItPaysUnderThePointer) {
  // A thousand coins cover four spins at 20 each, whatever the wheel pays.
  Launch({1000, false, ""});
  for (int spin = 0; spin < 4; ++spin) {
    OpenWheel();
    Press(wheel->buttonCurrency);
    RunSpin();
    ASSERT_EQ(prize->state(), Popup::State::Shown);
    // The label nearest the top of the wheel, where the pointer is.
    const game::SpinnerPrize* top = nullptr;
    // Lower than any label can be, so the first active one is taken and later ones have to beat
    // it.
    float best = -1e9f;
    for (const auto& item : wheel->prizeItems) {
      const auto corners = engine::RectTransform::Of(item->gameObject())->worldCorners();
      // The midpoint of two opposite corners is the label's centre however far the wheel has
      // turned it; a single corner would shift with the angle.
      const float y = (corners[0].y + corners[2].y) * 0.5f;
      if (item->gameObject().activeSelf() && y > best) {
        best = y;
        top = item.get();
      }
    }
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->countText->text, prize->prizeView->countText->text) << "spin " << spin;
    // The count alone could match between a heart slice and a coin slice, so the icon is compared
    // too.
    EXPECT_EQ(top->heartIcon->activeSelf(), prize->prizeView->heartIcon->activeSelf());
    Press(prize->buttonOK);
    RunFrames(40);
  }
}

TEST_F(SpinnerTest, SliceDataTheWheelCannotUseHidesItsButton) {
  // Announced before Launch, because the error is logged while the scene with the bad slice starts
  // up.
  log().ExpectError("diamond prizes have no currency");
  // The free spin is ready, so the timer is no reason for the button to be missing; only the slice
  // data is.
  Launch({100, true, R"({"slices": [{"type": "diamond", "count": 5, "angle": 0, "chance": 1}]})"});
  EXPECT_FALSE(button->gameObject().activeSelf());
  EXPECT_FALSE(game::SpinnerManager::Instance()->Usable());
  // The rest of the game carries on without the wheel: coins can still be added, 100 + 5 = 105.
  game::CoinManager::Instance()->CoinAdd(5, "");
  EXPECT_EQ(Coins(), 105);
}

}  // namespace
}  // namespace loftwing::testing

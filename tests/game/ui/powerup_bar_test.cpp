/*
 * Taps the powerup cards as a player would and checks the state, texts and model each card ends up
 * with, along with the coins left. Launch loads a scene with the managers, a scripted advert
 * network and the bar, then announces a level start. From there a test presses cards, raises game
 * events or answers the advert by hand through the network. Press and Announce both run frames
 * before they return, so their results can be read straight away.
 */
#include "game/ui/screens/powerup_bar.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/progression/powerup_ui/powerup_btn.h"
#include "game/progression/powerup_ui/powerup_ui_controller.h"
#include "game/services/ads/ads_manager.h"
#include "screen_taps.h"
#include "scripted_ad_network.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::PowerupType;
namespace states = game::powerup_ui;

class PowerupBarTest : public HeadlessTest {
 protected:
  void Launch(game::CoinAmount coins, bool heightUnlocked = true) {
    // Registered ahead of LoadScene, because the bar is built inside the scene's builder, which
    // runs then.
    game::RegisterPowerupCardTemplate(runtime().templates());
    // Captures the fixture so that the builder can fill in network and bar; the coins and the lock
    // flag are copied.
    runtime().scenes().Register("Game", [this, coins, heightUnlocked](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("GameManager").AddComponent<game::GameManager>();
      scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
      scene.CreateObject("PowerupManager").AddComponent<game::PowerupManager>().models = {
          TestPowerup("Launch", PowerupType::SlingShot), TestPowerup("Glider", PowerupType::Glider),
          TestPowerup("Income", PowerupType::Income),
          TestPowerup("Height", PowerupType::Height, heightUnlocked)};
      scene.CreateObject("GliderEvolveManager").AddComponent<game::GliderEvolveManager>();
      scene.CreateObject("CoinManager").AddComponent<game::CoinManager>().StartWithCoins = coins;
      engine::GameObject& adsObject = scene.CreateObject("AdsManager");
      network = &adsObject.AddComponent<ScriptedAdNetwork>();
      // No advert is on offer until a test sets this to true, so by default a card's state depends
      // on coins alone.
      network->ready = false;
      adsObject.AddComponent<game::AdsManager>()._networkHandler = network;
      engine::Canvas& canvas = engine::Canvas::Create(runtime(), "Bars");
      canvas.gameObject().AddComponent<engine::CanvasScaler>();
      bar = &game::BuildPowerupBar(canvas.transform());
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(2);
    Announce(game::GameConstants::LEVEL_EVENTS::LEVEL_STARTED);
  }

  // The half second of frames also gives the bar time to finish its move, which the bar's position
  // test relies on when it reads BarY right after.
  void Announce(const char* event) {
    game::EventManager::TriggerEvent(event, game::EventParam());
    RunFrames(30);
  }
  // A missing type records a failure and still returns the first card, because a reference has to
  // refer to something. The test then carries on and is reported as failed.
  game::PowerupBtn& Card(PowerupType type) {
    for (const auto& ref : bar->powerupBtns()) {
      if (ref->Model()->type == type)
        return *ref;
    }
    ADD_FAILURE() << "no card";
    return *bar->powerupBtns().front();
  }
  // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the card: (0, 0)
  // and (200, 100) give (100, 50). One frame more than the tap takes is run so that its effect is
  // in place.
  void Press(PowerupType type) {
    auto* rect = engine::RectTransform::Of(Card(type).gameObject());
    const auto corners = rect->worldCorners();
    RunFrames(
        engine::ScriptTap(*runtime().GetSystem<engine::Input>(), (corners[0] + corners[2]) * 0.5f) +
        1);
  }
  const std::string& State(PowerupType type) { return Card(type).CurrentStateName(); }
  game::CoinAmount Coins() const { return game::CoinManager::Instance()->GetCoinCount(); }
  float BarY() const { return engine::RectTransform::Of(bar->gameObject())->anchoredPosition().y; }

  // Both are null until Launch has loaded the scene.
  ScriptedAdNetwork* network = nullptr;
  game::PowerupUIController* bar = nullptr;
};

TEST_F(PowerupBarTest, ACoinPurchaseSpendsThePriceAndTheAdvertOfferFollowsOnlyAfterOne) {
  Launch(60);
  EXPECT_EQ(State(PowerupType::SlingShot), states::PowerupPurchasableWithCoinsState::kName);
  // Set before the press, so that the advert offer can appear as soon as the purchase is made.
  network->ready = true;
  Press(PowerupType::SlingShot);
  // The first level costs 50 of the 60 coins. The 10 left do not cover the next price of 62, which
  // is why the card turns to the advert offer below.
  EXPECT_EQ(Coins(), 10);
  const game::PowerupModel& launch = *Card(PowerupType::SlingShot).Model();
  EXPECT_EQ(launch.level, 2);
  EXPECT_EQ(launch.priceInCoins, 62);
  EXPECT_EQ(Card(PowerupType::SlingShot).priceText.get(), nullptr);
  EXPECT_EQ(State(PowerupType::SlingShot), states::PowerupPurchasableWithRWState::kName);
  // Not bought with coins since the launch: grey even with an advert ready.
  EXPECT_EQ(State(PowerupType::Glider), states::PowerupNotEnoughCoinState::kName);
  Announce(game::GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED);
  // Adds nothing to the balance; it is there to make the cards choose their state again. The offer
  // is gone after the launch although the advert is still ready.
  game::CoinManager::Instance()->CoinAdd(0, "");
  EXPECT_EQ(State(PowerupType::SlingShot), states::PowerupNotEnoughCoinState::kName);
}

TEST_F(PowerupBarTest, AnAdvertPurchaseRaisesThePowerupOnlyWhenGranted) {
  Launch(60);
  network->ready = true;
  Press(PowerupType::SlingShot);  // coins: 10 left, the advert offer appears
  Press(PowerupType::SlingShot);
  Press(PowerupType::SlingShot);  // while the advert shows: not taken
  EXPECT_EQ(network->shows, 1);
  EXPECT_EQ(network->pending.placement, "powerup_rw");
  // Closing without a grant leaves the level at 2 and the offer open, so the next press can show
  // an advert again. Only the grant raises the level to 3, and it takes no coins.
  network->Close();
  EXPECT_EQ(Card(PowerupType::SlingShot).Model()->level, 2);
  Press(PowerupType::SlingShot);
  network->Grant();
  RunFrames(2);
  EXPECT_EQ(Card(PowerupType::SlingShot).Model()->level, 3);
  EXPECT_EQ(Coins(), 10);
}

TEST_F(PowerupBarTest, LockedAndFullyUpgradedCardsShowTheirControlAndIgnorePresses) {
  // So many coins that price never stops a press, with the Height card locked.
  Launch(1'000'000'000, false);
  EXPECT_EQ(State(PowerupType::Height), states::PowerupLockedState::kName);
  Press(PowerupType::Height);
  EXPECT_EQ(Card(PowerupType::Height).Model()->level, 1);
  game::PowerupManager& powerups = *game::PowerupManager::Instance();
  // The limit of 200 ends the loop even if the card never reaches its top; the assertion after it
  // then reports that.
  for (int i = 0; i < 200 && !Card(PowerupType::Glider).Model()->disabledForLevel; ++i)
    Press(PowerupType::Glider);
  ASSERT_TRUE(Card(PowerupType::Glider).Model()->disabledForLevel);
  EXPECT_EQ(State(PowerupType::Glider), states::PowerupDisabledForLevelState::kName);
  // Level and coins are both noted before the extra press, so an upgrade without a charge and a
  // charge without an upgrade would each be caught.
  const int level = powerups.GetModel(PowerupType::Glider)->level;
  const game::CoinAmount coins = Coins();
  Press(PowerupType::Glider);
  EXPECT_EQ(powerups.GetModel(PowerupType::Glider)->level, level);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(PowerupBarTest, TheCardShowsLevelStagesAndTheIncomeMultiplier) {
  Launch(1000);
  // Written straight into the field, which announces nothing, so the zero coin add that follows
  // makes the card show the new level's multiplier.
  game::LevelManager::Instance()->totalLevelIndex = 2;
  game::CoinManager::Instance()->CoinAdd(0, "");
  game::PowerupBtn& income = Card(PowerupType::Income);
  EXPECT_EQ(income.infoTxt->text, "4.0x");
  EXPECT_TRUE(income.infoTxt->gameObject().activeSelf());
  EXPECT_FALSE(Card(PowerupType::SlingShot).infoTxt->gameObject().activeSelf());
  for (int i = 0; i < 2; ++i)
    Press(PowerupType::Income);
  EXPECT_EQ(income.levelText->text, "3");
  int lit = 0;
  // A box counts as lit when its colour differs from the default. Two purchases take the card from
  // level 1 to level 3, which lights three.
  for (const auto& box : income.stageBoxes)
    lit += box->color == income.defaultStageColor ? 0 : 1;
  EXPECT_EQ(lit, 3);
}

TEST_F(PowerupBarTest, EachCardSaysWhatItsNextPurchaseBrings) {
  Launch(1'000'000'000);
  struct Case {
    PowerupType type;
    int purchases;  // made on the card so far, on level 1
    const char* next;
  };
  // Rows of one type must stand in rising order of purchases, since the loop below can only buy
  // more. Launch counts down to the next multiple of five: after 3 purchases, 2 more. Income
  // compares the next multiplier with the present one: 1.2 / 1.1 is +9 %, and 2.0 / 1.4 is +43 %.
  const Case cases[] = {
      {PowerupType::SlingShot, 0, "5 more: +3 % launch"},
      {PowerupType::SlingShot, 3, "2 more: +3 % launch"},
      {PowerupType::SlingShot, 4, "1 more: +3 % launch"},
      {PowerupType::SlingShot, 5, "5 more: +3 % launch"},
      // Level 1's glider: the body, then the wings, then the tail over three stages of five.
      {PowerupType::Glider, 0, "5 more: wings"},
      {PowerupType::Glider, 5, "5 more: tail"},
      {PowerupType::Glider, 10, "4 more: top glider"},
      {PowerupType::Glider, 14, "Fully upgraded"},
      // The multiplier goes 1.0, 1.1, 1.2 ... 1.4, then 2.0, 2.2.
      {PowerupType::Income, 0, "+10 % coins"},
      {PowerupType::Income, 1, "+9 % coins"},
      {PowerupType::Income, 4, "+43 % coins"},
      {PowerupType::Income, 5, "+10 % coins"},
      {PowerupType::Height, 0, "+0.2 m height"},
      {PowerupType::Height, 9, "+0.2 m height"},
      {PowerupType::Height, 10, "Top height"},
  };
  // A type not seen yet starts at zero. For SlingShot's rows at 0, 3, 4 and 5 the loop presses 0,
  // 3, 1 and 1 times.
  std::map<PowerupType, int> made;
  for (const Case& c : cases) {
    for (; made[c.type] < c.purchases; ++made[c.type])
      Press(c.type);
    const game::PowerupBtn& card = Card(c.type);
    // Counting starts at 1, so 14 purchases make level 15. Stopping here keeps a press that bought
    // nothing from showing up as a wrong text.
    ASSERT_EQ(card.Model()->CountingLevel(), c.purchases + 1) << game::Name(c.type);
    EXPECT_EQ(card.nextText->text, c.next) << game::Name(c.type) << " after " << c.purchases;
  }
  // At the top the Height card sells no more.
  EXPECT_EQ(State(PowerupType::Height), states::PowerupDisabledForLevelState::kName);
}

TEST_F(PowerupBarTest, TheBarRisesAtTheStartAndForEditingAndLogsItsCards) {
  Launch(100);
  EXPECT_FLOAT_EQ(BarY(), 0.0f);
  EXPECT_TRUE(log().Contains("layout button powerup_SlingShot "));
  EXPECT_TRUE(log().Contains("layout button powerup_Income "));
  Announce(game::GameConstants::GAMEPLAY_EVENTS::LAUNCH_MODE);
  EXPECT_LT(BarY(), -300.0f);
  // The taller screen is set before the event, so the bar comes back to its tall screen height and
  // not to the 0 it had at the start.
  engine::UiSystem::Of(runtime()).SetScreenSize({1080.0f, 2400.0f});
  Announce(game::GameConstants::GAMEPLAY_EVENTS::EDIT_MODE);
  EXPECT_FLOAT_EQ(BarY(), game::PowerupUIController::kTallScreenY);
}

}  // namespace
}  // namespace loftwing::testing

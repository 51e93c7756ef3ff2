/*
 * Checks the flight settings UI: a container that shows or hides a button on level events, and a
 * popup whose sliders write into the flight balance. The first test drives the container through
 * the event bus and reads the button's active flag and the listener counts. The second wires a
 * popup by hand, moves its sliders and compares the balance, the sliders and the labels.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/flight_settings_container.h"
#include "game/flight/flight_settings_popup.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::EventManager;
using game::EventParam;
using Level = game::GameConstants::LEVEL_EVENTS;

using FlightSettingsTest = HeadlessTest;

TEST_F(FlightSettingsTest, TheContainerFollowsTheLevelEventsWhileEnabledAndLetsGoWhenDestroyed) {
  auto& bus = runtime().CreateObject("EventManager").AddComponent<EventManager>();
  engine::GameObject& button = runtime().CreateObject("SettingsButton");
  // Hidden at first, so the first step has to show it.
  button.SetActive(false);
  auto& follower =
      runtime().CreateObject("Container").AddComponent<game::FlightSettingsContainer>();
  follower.container = &button;
  // Each step starts from the state the previous one left. LEVEL_UPDATED arrives while the button
  // is hidden and must not bring it back.
  const struct {
    const char* event;
    bool shown;
  } steps[] = {{Level::LEVEL_STARTED, true},
               {Level::LEVEL_FAILED, false},
               {Level::LEVEL_PLAY_ON, true},
               {Level::LEVEL_COMPLETED, false},
               {Level::LEVEL_UPDATED, false}};
  for (const auto& step : steps) {
    EventManager::TriggerEvent(step.event, EventParam());
    EXPECT_EQ(button.activeSelf(), step.shown) << step.event;
  }

  // The button is hidden here, so an event that still reached the disabled follower would show it.
  follower.setEnabled(false);
  EventManager::TriggerEvent(Level::LEVEL_STARTED, EventParam());
  EXPECT_FALSE(button.activeSelf());
  follower.setEnabled(true);
  EventManager::TriggerEvent(Level::LEVEL_STARTED, EventParam());
  EXPECT_TRUE(button.activeSelf());

  // The follower is enabled when it is destroyed, so the zero counts below come from the
  // destruction and not from the earlier disabling.
  runtime().Destroy(follower.gameObject());
  RunFrames(1);
  for (const char* event :
       {Level::LEVEL_STARTED, Level::LEVEL_PLAY_ON, Level::LEVEL_COMPLETED, Level::LEVEL_FAILED}) {
    EXPECT_EQ(bus.ListenerCount(event), 0u) << event;
  }
}

TEST_F(FlightSettingsTest, SlidersSnapHalvesToEvenAndStoreAtOnce) {
  runtime().CreateObject("EventManager").AddComponent<EventManager>();
  auto& balance = runtime().CreateObject("Balance").AddComponent<game::FlightBalanceManager>();
  engine::Canvas& canvas = engine::Canvas::Create(runtime(), "Popups");
  auto& popup = engine::RectTransform::Create(runtime(), "FlightSettings", &canvas.transform())
                    .gameObject()
                    .AddComponent<game::FlightSettingsPopup>();
  auto widget = [&](const char* name) -> engine::GameObject& {
    return engine::RectTransform::Create(runtime(), name, &popup.transform()).gameObject();
  };
  auto& mass = widget("Mass").AddComponent<engine::Slider>();
  auto& drag = widget("Drag").AddComponent<engine::Slider>();
  auto& stall = widget("Stall").AddComponent<engine::Slider>();
  popup.massSlider = &mass;
  popup.dragSlider = &drag;
  popup.stallAngleSlider = &stall;
  auto& massText = widget("MassText").AddComponent<engine::Text>();
  auto& stallText = widget("StallText").AddComponent<engine::Text>();
  popup.massText = &massText;
  popup.stallAngleText = &stallText;
  popup.Initialize();

  ASSERT_TRUE(popup.Show());
  EXPECT_FLOAT_EQ(mass.value(), balance.Mass());
  EXPECT_EQ(massText.text,
            game::FlightSettingsPopup::Label(game::FlightSetting::Mass, balance.Mass()));
  popup.Hide(true);
  // Gives the hiding time to end, since the next Show has to return true.
  RunFrames(30);
  ASSERT_TRUE(popup.Show());  // a second showing attaches no second listener
  EXPECT_EQ(mass.onValueChanged.listenerCount(), 1u);

  // Values round to the setting's step, with ties going to the even multiple. Mass moves in
  // halves: 3.26 / 0.5 = 6.52 gives 7 steps, or 3.5, while 3.25 / 0.5 = 6.5 is a tie and gives 6
  // steps, or 3.0. Drag 0.125 is 12.5 hundredths and becomes 0.12. Stall angle ties go down from
  // 24.5 but up from 25.5.
  const struct {
    engine::Slider* slider;
    float moved;
    float stored;
    game::FlightSetting setting;
  } cases[] = {
      {&mass, 3.26f, 3.5f, game::FlightSetting::Mass},
      {&mass, 3.24f, 3.0f, game::FlightSetting::Mass},
      {&mass, 3.25f, 3.0f, game::FlightSetting::Mass},
      {&drag, 0.125f, 0.12f, game::FlightSetting::Drag},
      {&stall, 24.5f, 24.0f, game::FlightSetting::StallAngle},
      {&stall, 25.5f, 26.0f, game::FlightSetting::StallAngle},
  };
  for (const auto& c : cases) {
    c.slider->SetWholeNumbers(false);  // as a finger drags, between whole steps
    c.slider->SetValue(c.moved);
    EXPECT_FLOAT_EQ(balance.Get(c.setting), c.stored) << c.moved;
  }
  // The last mass case moved the slider to 3.25, so both the label and the slider itself must show
  // the snapped value.
  EXPECT_EQ(massText.text, "Mass: 3.0");
  EXPECT_FLOAT_EQ(mass.value(), 3.0f);
  EXPECT_EQ(stallText.text, "Stall Angle: 26");
  // The popup was given no drag text, so this label is checked through the static function.
  EXPECT_EQ(game::FlightSettingsPopup::Label(game::FlightSetting::Drag, 0.12f), "Drag: 0.12");
}

}  // namespace
}  // namespace loftwing::testing

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/flight/flight_settings_container.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::EventManager;
using game::EventParam;
using Level = game::GameConstants::LEVEL_EVENTS;

using FlightSettingsTest = HeadlessTest;

TEST_F(FlightSettingsTest, TheContainerFollowsTheLevelEvents) {
  runtime().CreateObject("EventManager").AddComponent<EventManager>();
  engine::GameObject& button = runtime().CreateObject("SettingsButton");
  button.SetActive(false);
  runtime().CreateObject("Container").AddComponent<game::FlightSettingsContainer>().container =
      &button;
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
}

}  // namespace
}  // namespace loftwing::testing

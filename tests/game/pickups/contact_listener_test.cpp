/*
 * Drops tagged bodies through a trigger gate and checks which passages raise the level's win and
 * objective events. Each drop lasts 61 frames, so the first falls within the listener's opening
 * second and later ones after it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/pickups/trigger_event_listener.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using Level = game::GameConstants::LEVEL_EVENTS;

class ContactListenerTest : public HeadlessTest {
 protected:
  ContactListenerTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    events = &EventLog::Attach(runtime(), {Level::LEVEL_COMPLETED, Level::OBJECTIVE_COMPLETED});
    engine::GameObject& gate = runtime().CreateObject("Gate");
    gate.setTag("Gate");
    gate.AddComponent<engine::BoxCollider>().setIsTrigger(true);
    listener = &gate.AddComponent<game::TriggerEventListener>();
    // One accepted contact runs both actions, so a win comes with its objectives.
    listener->onCollisionEnter = {[this] { listener->WinLevel(); },
                                  [this] { listener->CompleteObjective(2); }};
  }

  // A body that falls through the gate from just above it.
  void DropThrough(const std::string& tag) {
    engine::GameObject& ball = runtime().CreateObject("Ball");
    ball.setTag(tag);
    ball.transform().SetPosition({0.0f, 2.0f, 0.0f});
    ball.AddComponent<engine::BoxCollider>().setSize(glm::vec3(0.3f));
    ball.AddComponent<engine::Rigidbody>();
    RunFrames(60);
    // The ball is removed before the next drop, so each drop tests one body alone.
    runtime().Destroy(ball);
    RunFrames(1);
  }

  EventLog* events = nullptr;
  game::TriggerEventListener* listener = nullptr;
};

TEST_F(ContactListenerTest, NothingCountsInTheFirstSecondThenOnlyTheRequiredTagWins) {
  listener->tagRestriction = true;
  // This ball has the right tag, so the time alone can be what refuses it; the next comes later
  // with the wrong tag, so there the tag decides.
  DropThrough("Gate");
  EXPECT_EQ(events->Count(Level::LEVEL_COMPLETED), 0) << "within 60 frames of the start";
  DropThrough("Other");
  EXPECT_EQ(events->Count(Level::LEVEL_COMPLETED), 0) << "the tag is the gate's own";
  DropThrough("Gate");
  ASSERT_EQ(events->Count(Level::LEVEL_COMPLETED), 1);
  // CompleteObjective(2) shows up as two events; a count of 2 also proves the refused drops added
  // none.
  EXPECT_EQ(events->Count(Level::OBJECTIVE_COMPLETED), 2);
  // The win names the listener, so the game controller takes it only from the screen on stage.
  EXPECT_EQ(events->Last(Level::LEVEL_COMPLETED)->param.paramObj.get(), &listener->gameObject());
}

}  // namespace
}  // namespace loftwing::testing

#include "game/framework/events/event_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/framework/events/game_constants.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::EventHandler;
using game::EventManager;
using game::EventParam;
using ::testing::ElementsAre;

// A listener that records every call as "name:event-int".
class Listener {
 public:
  Listener(std::vector<std::string>& calls, std::string name)
      : calls_(calls), name_(std::move(name)) {}
  void OnEvent(const EventParam& param) {
    calls_.push_back(name_ + ":" + std::to_string(param.paramInt));
    if (onCall)
      onCall(param);
  }
  EventHandler handler() { return EventHandler(this, &Listener::OnEvent); }
  std::function<void(const EventParam&)> onCall;

 private:
  std::vector<std::string>& calls_;
  std::string name_;
};

class EventManagerTest : public HeadlessTest {
 protected:
  EventManagerTest() { bus = &runtime().CreateObject("bus").AddComponent<EventManager>(); }
  static void Send(int value) { EventManager::TriggerEvent("E", EventParam({.paramInt = value})); }

  std::vector<std::string> calls;
  EventManager* bus;
};

TEST_F(EventManagerTest, HandlersRunInOrderAndDoubleRegistrationCountsTwice) {
  Listener a(calls, "a");
  Listener b(calls, "b");
  EventManager::TriggerEvent("E", EventParam());  // nobody listens yet: dropped silently
  EventManager::StartListening("E", a.handler());
  EventManager::StartListening("E", b.handler());
  EventManager::StartListening("E", a.handler());
  Send(1);
  EXPECT_THAT(calls, ElementsAre("a:1", "b:1", "a:1"));

  calls.clear();
  EventManager::StopListening("E", a.handler());
  Listener stranger(calls, "s");
  EventManager::StopListening("E", stranger.handler());
  Send(2);
  // The last registration of a goes; the stranger's stop changes nothing.
  EXPECT_THAT(calls, ElementsAre("a:2", "b:2"));

  EventManager::StopListening("E", a.handler());
  EventManager::StopListening("E", b.handler());
  EXPECT_EQ(bus->ListenerCount("E"), 0u);
  calls.clear();
  Send(3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, ChangesDuringDispatchApplyFromTheNextTrigger) {
  Listener first(calls, "first");
  Listener second(calls, "second");
  Listener late(calls, "late");
  first.onCall = [&](const EventParam& param) {
    if (param.paramInt != 1)
      return;
    EventManager::StopListening("E", second.handler());
    EventManager::StartListening("E", late.handler());
  };
  EventManager::StartListening("E", first.handler());
  EventManager::StartListening("E", second.handler());
  Send(1);
  Send(2);
  EXPECT_THAT(calls, ElementsAre("first:1", "second:1", "first:2", "late:2"));
}

TEST_F(EventManagerTest, DispatchIsReentrant) {
  Listener outer(calls, "outer");
  Listener inner(calls, "inner");
  outer.onCall = [](const EventParam&) {
    EventManager::TriggerEvent("Inner", EventParam({.paramInt = 9}));
  };
  EventManager::StartListening("E", outer.handler());
  EventManager::StartListening("Inner", inner.handler());
  Listener after(calls, "after");
  EventManager::StartListening("E", after.handler());
  Send(1);
  EXPECT_THAT(calls, ElementsAre("outer:1", "inner:9", "after:1"));
}

TEST_F(EventManagerTest, StopListeningAfterTheBusIsGoneNeitherSearchesNorLogs) {
  Listener a(calls, "a");
  EventManager::StartListening("E", a.handler());
  runtime().Destroy(bus->gameObject());
  RunFrames(1);
  log().Clear();
  EventManager::StopListening("E", a.handler());
  EXPECT_TRUE(log().lines().empty());

  // Publishing without a bus is an error line, and nothing else happens.
  log().ExpectError("one active EventManager");
  Send(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, PayloadConstructorsAndEventNames) {
  EXPECT_FALSE(EventParam().paramStr.has_value());
  EXPECT_EQ(EventParam(EventParam::Fields{}).paramStr, std::optional<std::string>(""));
  const EventParam dictionary(game::EventDictionary{{"startPoint", glm::vec3(1, 2, 3)}});
  EXPECT_EQ(dictionary.paramDictionary.size(), 1u);

  using game::GameConstants;
  EXPECT_STREQ(GameConstants::LEVEL_EVENTS::LEVEL_STARTED, "LEVEL_STARTED");
  EXPECT_STREQ(GameConstants::GameEvents::POWERUP_BOUGHT, "POWERUP_BOUGHT");
  EXPECT_EQ(game::Name(game::PopupId::level_completed), "level_completed");
  EXPECT_EQ(game::Name(game::ScreenID::Challenge), "Challenge");
  EXPECT_EQ(game::ParsePopupId("game_flow"), game::PopupId::game_flow);
  EXPECT_EQ(static_cast<int>(game::PopupId::game_flow), 14);
  EXPECT_FALSE(game::ParseScreenID("Nowhere").has_value());
}

}  // namespace
}  // namespace loftwing::testing

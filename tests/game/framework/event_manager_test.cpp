/*
 * Checks the event bus: handlers registered under a name run in registration order, and the list
 * may change while an event is being sent. Listeners append to one shared call list, so a
 * comparison shows both who was called and in which order. EventManager is used through static
 * calls that reach the bus object the fixture creates; without one, publishing logs an error and
 * stopping is silent. A subscription wraps a registration and ends it on destruction, reassignment
 * or Reset.
 */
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
  // Records before running the hook, so events sent from within the hook appear after the call
  // that caused them.
  void OnEvent(const EventParam& param) {
    calls_.push_back(name_ + ":" + std::to_string(param.paramInt));
    if (onCall)
      onCall(param);
  }
  // Builds a new handler on each call; the bus can still stop an earlier registration with it, so
  // handlers match by receiver and method rather than by identity.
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
  // Stopping one of the two entries of a leaves the order a, b. Had the first entry been removed,
  // it would be b, a.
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

// A stopped registration is skipped by a dispatch already under way, since its receiver may be gone
// by then; one added during a dispatch hears from the next trigger on.
TEST_F(EventManagerTest, ChangesDuringDispatch) {
  Listener first(calls, "first");
  Listener second(calls, "second");
  Listener late(calls, "late");
  first.onCall = [&](const EventParam& param) {
    // Limits the change to the first event; otherwise the second would register late again.
    if (param.paramInt != 1)
      return;
    EventManager::StopListening("E", second.handler());
    EventManager::StartListening("E", late.handler());
  };
  EventManager::StartListening("E", first.handler());
  EventManager::StartListening("E", second.handler());
  Send(1);
  Send(2);
  EXPECT_THAT(calls, ElementsAre("first:1", "first:2", "late:2"));
}

TEST_F(EventManagerTest, SubscriptionsEndWithTheirOwner) {
  Listener a(calls, "a");
  Listener b(calls, "b");
  {
    game::EventSubscription scoped = EventManager::Subscribe("E", a.handler());
    EXPECT_TRUE(scoped.active());
    Send(1);
  }
  game::EventSubscription moved = EventManager::Subscribe("E", b.handler());
  // The move hands the registration over without adding one, so b hears event 2 once.
  game::EventSubscription target = std::move(moved);
  Send(2);
  target = EventManager::Subscribe("E", a.handler());  // the old one ends on reassignment
  Send(3);
  EXPECT_THAT(calls, ElementsAre("a:1", "b:2", "a:3"));
  EXPECT_EQ(bus->ListenerCount("E"), 1u);

  // Ending its own subscription, and another's, from inside the event is safe.
  calls.clear();
  // Held by pointer so that b's callback can destroy its own subscription while it runs. The
  // listener a was registered first, so it hears event 4 before b ends its subscription too.
  auto own = std::make_unique<game::EventSubscription>();
  b.onCall = [&](const EventParam&) {
    own.reset();
    target.Reset();
  };
  *own = EventManager::Subscribe("E", b.handler());
  Send(4);
  EXPECT_THAT(calls, ElementsAre("a:4", "b:4"));
  EXPECT_EQ(bus->ListenerCount("E"), 0u);

  // A subscription that outlives the bus ends quietly.
  game::EventSubscription late = EventManager::Subscribe("E", a.handler());
  runtime().Destroy(bus->gameObject());
  RunFrames(1);
  // Clears earlier lines so that the check covers nothing but the Reset.
  log().Clear();
  late.Reset();
  EXPECT_TRUE(log().lines().empty());
}

// A component that fills its subscriptions once and hears only while it is active and enabled.
class EnabledListener : public engine::Component {
 public:
  void Awake() override {
    // Registered once in Awake; the helper follows the enabled and active state, so the component
    // needs no other hook for it, and the member ends the registration with the component.
    subscriptions_.ListenWhileEnabled(*this, "E", &EnabledListener::OnEvent);
  }
  void OnEvent(const EventParam& param) { received.push_back(param.paramInt); }
  std::vector<int> received;

 private:
  game::EventSubscriptions subscriptions_;
};

TEST_F(EventManagerTest, ListenWhileEnabledFollowsTheComponentAndItsObject) {
  engine::GameObject& parent = runtime().CreateObject("parent");
  engine::GameObject& child = runtime().CreateObject("child");
  child.transform().SetParent(&parent.transform());
  auto& listener = child.AddComponent<EnabledListener>();
  Send(1);
  listener.setEnabled(false);
  Send(2);
  listener.setEnabled(true);
  // The parent is switched off while the child's own flags stay as they were, yet the child must
  // not hear event 3.
  parent.SetActive(false);
  Send(3);
  parent.SetActive(true);
  Send(4);
  EXPECT_THAT(listener.received, ElementsAre(1, 4));

  runtime().Destroy(child);
  RunFrames(1);
  EXPECT_EQ(bus->ListenerCount("E"), 0u);
  // Would call into the destroyed component if its registration were still on the bus.
  Send(5);
}

TEST_F(EventManagerTest, DispatchIsReentrant) {
  Listener outer(calls, "outer");
  Listener inner(calls, "inner");
  outer.onCall = [](const EventParam&) {
    // The nested event runs to its end inside outer's handler, so inner:9 comes before after:1,
    // the next handler of the first event.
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
  // A default payload has no string at all, while one built from Fields has an empty string, so a
  // listener can tell them apart.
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
  // Pins the number as well as the name, so a change of the numeric value shows up here.
  EXPECT_EQ(static_cast<int>(game::PopupId::game_flow), 14);
  EXPECT_FALSE(game::ParseScreenID("Nowhere").has_value());
}

}  // namespace
}  // namespace loftwing::testing

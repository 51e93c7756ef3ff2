#pragma once
// Records, in order, the events of the bus that a game test watches, with their payloads:
//
//   auto& events = EventLog::Attach(runtime(), {"LEVEL_STARTED", "LEVEL_FAILED"});
//   EXPECT_EQ(events.Names(), (std::vector<std::string>{"LEVEL_STARTED"}));
//
// It lives on an object kept across scene loads; attach it once the scene's bus exists.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/framework/events/event_manager.h"

namespace loftwing::testing {

class EventLog : public engine::Component {
 public:
  struct Entry {
    std::string name;
    game::EventParam param;
    std::uint64_t frame = 0;
  };

  static EventLog& Attach(engine::Runtime& runtime, const std::vector<std::string>& names) {
    engine::GameObject& object = runtime.CreateObject("EventLog");
    runtime.scenes().DontDestroyOnLoad(object);
    EventLog& log = object.AddComponent<EventLog>();
    for (const std::string& name : names) {
      auto& listener = *log.listeners_.emplace_back(std::make_unique<Listener>(log, name));
      log.subscriptions_.push_back(
          game::EventManager::Subscribe(name, game::EventHandler(&listener, &Listener::On)));
    }
    return log;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries)
      names.push_back(entry.name);
    return names;
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const Entry& entry) { return entry.name == name; }));
  }
  // Events of that name whose paramStr is `text`.
  int Count(const std::string& name, const std::string& text) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& entry) {
      return entry.name == name && entry.param.paramStr == text;
    }));
  }
  const Entry* Last(const std::string& name) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (it->name == name)
        return &*it;
    }
    return nullptr;
  }

  std::vector<Entry> entries;

 private:
  struct Listener {
    Listener(EventLog& owner, std::string eventName) : log(owner), name(std::move(eventName)) {}
    void On(const game::EventParam& param) {
      log.entries.push_back({name, param, log.runtime().time().frameCount()});
    }
    EventLog& log;
    std::string name;
  };

  std::vector<std::unique_ptr<Listener>> listeners_;
  std::vector<game::EventSubscription> subscriptions_;
};

}  // namespace loftwing::testing

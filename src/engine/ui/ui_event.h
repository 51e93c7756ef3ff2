#pragma once
// A control's event (a button's click, a slider's value change): listeners added and removed by id,
// called in the order they were added. A listener may add or remove listeners while it runs; the
// change applies from the next Invoke. An exception thrown by a listener is logged and skipped.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/guarded_call.h"

namespace loftwing::engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  std::uint32_t AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(std::uint32_t id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    const std::vector<Entry> calling = listeners_;
    for (const Entry& entry : calling) {
      GuardedCall([&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    std::uint32_t id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  std::uint32_t lastId_ = 0;
};

}  // namespace loftwing::engine

#pragma once
// A control's event (a button's click, a slider's value change): listeners called in the order they
// were added. A listener may add or remove listeners while it runs; the change applies from the
// next Invoke. An exception thrown by a listener is logged and skipped.
//
// A receiver that may go before the event listens through Connect: the UiConnection it keeps
// removes the listener when it is reset, reassigned or destroyed, and is safe when the event went
// first, so no listener outlives its receiver. AddListener's id suits an event's own owner.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/guarded_call.h"

namespace loftwing::engine {

namespace detail {

// The part of an event a connection holds on to: enough to remove its listener.
class UiEventCore {
 public:
  virtual ~UiEventCore() = default;
  virtual void RemoveListener(std::uint32_t id) = 0;
};

}  // namespace detail

class [[nodiscard]] UiConnection {
 public:
  UiConnection() = default;
  UiConnection(std::weak_ptr<detail::UiEventCore> event, std::uint32_t id)
      : event_(std::move(event)), id_(id) {}
  UiConnection(UiConnection&& other) noexcept
      : event_(std::move(other.event_)), id_(std::exchange(other.id_, 0)) {}
  UiConnection& operator=(UiConnection&& other) noexcept {
    if (this != &other) {
      Reset();
      event_ = std::move(other.event_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  UiConnection(const UiConnection&) = delete;
  UiConnection& operator=(const UiConnection&) = delete;
  ~UiConnection() { Reset(); }

  // Whether it holds a listener of an event that is still there.
  bool connected() const { return id_ != 0 && !event_.expired(); }

  // Removes the listener, if the event is still there; safe from inside the listener itself.
  void Reset() {
    if (const auto event = event_.lock())
      event->RemoveListener(id_);
    event_.reset();
    id_ = 0;
  }

 private:
  std::weak_ptr<detail::UiEventCore> event_;
  std::uint32_t id_ = 0;
};

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  // Connections hold on to the event's listeners, which must not be shared or moved away.
  UiEvent(const UiEvent&) = delete;
  UiEvent& operator=(const UiEvent&) = delete;

  std::uint32_t AddListener(Listener listener) {
    core_->listeners.push_back({++core_->lastId, std::move(listener)});
    return core_->lastId;
  }
  UiConnection Connect(Listener listener) {
    const std::uint32_t id = AddListener(std::move(listener));
    return UiConnection(core_, id);
  }
  void RemoveListener(std::uint32_t id) { core_->RemoveListener(id); }
  void RemoveAllListeners() { core_->listeners.clear(); }
  std::size_t listenerCount() const { return core_->listeners.size(); }

  void Invoke(Args... args) {
    const std::vector<Entry> calling = core_->listeners;
    for (const Entry& entry : calling) {
      GuardedCall([&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    std::uint32_t id;
    Listener listener;
  };
  struct Core final : detail::UiEventCore {
    void RemoveListener(std::uint32_t id) override {
      std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    std::vector<Entry> listeners;
    std::uint32_t lastId = 0;
  };
  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace loftwing::engine

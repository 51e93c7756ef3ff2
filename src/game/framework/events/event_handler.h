#pragma once
// A bus handler: a callable that knows which (receiver, method) pair it stands for, so that
// StopListening with an equal pair removes it. Components listen through EventSubscriptions
// instead, which need no stop.

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <typeinfo>

#include "game/framework/events/event_param.h"

namespace loftwing::game {

class EventHandler {
 public:
  template <class Receiver>
  EventHandler(Receiver* receiver, void (Receiver::*method)(const EventParam&))
      : receiver_(receiver),
        receiverType_(typeid(Receiver)),
        call_([receiver, method](const EventParam& param) { (receiver->*method)(param); }) {
    static_assert(sizeof(method) <= sizeof(methodKey_));
    std::memcpy(methodKey_.data(), &method, sizeof(method));
  }

  void operator()(const EventParam& param) const { call_(param); }

  bool operator==(const EventHandler& other) const {
    return receiver_ == other.receiver_ && receiverType_ == other.receiverType_ &&
           methodKey_ == other.methodKey_;
  }

 private:
  const void* receiver_;
  std::type_index receiverType_;
  std::array<unsigned char, 2 * sizeof(void*)> methodKey_{};
  std::function<void(const EventParam&)> call_;
};

}  // namespace loftwing::game

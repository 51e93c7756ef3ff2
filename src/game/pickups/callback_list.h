#pragma once
// The actions a level designer wires into a pickup or listener: called in order, empty ones
// skipped.

#include <functional>
#include <vector>

namespace loftwing::game {

using CallbackList = std::vector<std::function<void()>>;

inline void FireAll(const CallbackList& callbacks) {
  for (const auto& callback : callbacks) {
    if (callback)
      callback();
  }
}

}  // namespace loftwing::game

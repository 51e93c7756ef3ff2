#pragma once
// The components a runtime holds as the one instance of their kind (the game's managers, the event
// bus), keyed by a type. Kept in the runtime rather than in statics of their classes, so that two
// runtimes in one process, or one test and the next, never reach each other's instances.

#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {

class InstanceTable {
 public:
  // The live component registered under `key`, or nullptr.
  Component* Find(std::type_index key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second.get() : nullptr;
  }

  // Registers `component` (nullptr clears the entry's instance).
  void Set(std::type_index key, Component* component) { entries_[key] = component; }

 private:
  std::unordered_map<std::type_index, Ref<Component>> entries_;
};

}  // namespace loftwing::engine

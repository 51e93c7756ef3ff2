#pragma once
// One mark of the sub-level indicator: completed, current or locked.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class SubLevelItem : public engine::Component {
 public:
  enum class State { Completed, Current, Locked };

  void SetState(State state) {
    if (auto* completed = containerCompleted.get())
      completed->SetActive(state == State::Completed);
    if (auto* current = containerCurrent.get())
      current->SetActive(state == State::Current);
    if (auto* locked = containerLocked.get())
      locked->SetActive(state == State::Locked);
  }

  // Set on the item template.
  engine::Ref<engine::GameObject> containerCompleted;
  engine::Ref<engine::GameObject> containerCurrent;
  engine::Ref<engine::GameObject> containerLocked;
};

}  // namespace loftwing::game

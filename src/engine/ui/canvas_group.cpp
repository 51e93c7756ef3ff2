#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/core/game_object.h"

namespace loftwing::engine {

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, State parent) {
  State state = parent;
  for (const auto& component : object.components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
    if (group == nullptr || !group->enabled())
      continue;
    if (group->ignoreParentGroups)
      state = State{};
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  return state;
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject& object) {
  return Apply(object, Above(object));
}

CanvasGroup::State CanvasGroup::Above(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
    chain.push_back(&t->gameObject());
  }
  State state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    state = Apply(**it, state);
  return state;
}

}  // namespace loftwing::engine

/*
 * Works out the alpha and input state an object gets from the canvas groups on it and its
 * ancestors, folding each object's groups into the state from above.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace loftwing::engine {

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, State parent) {
  State state = parent;
  for (const auto& component : object.components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
    if (group == nullptr || !group->enabled())
      continue;
    // Drops everything gathered so far, including earlier groups on this same object, before this
    // group's own values apply.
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
  // From the root down, without a list: asked for every graphic drawn, every frame.
  const Transform* parent = object.transform().parent();
  if (parent == nullptr)
    return State{};
  const GameObject& above = parent->gameObject();
  // Recurses up to the root first, so alphas multiply on the way down: 0.5 under 0.5 gives 0.25.
  return Apply(above, Above(above));
}

}  // namespace loftwing::engine

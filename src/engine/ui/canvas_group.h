#pragma once
// Opacity and input switches for a whole branch of the UI: a group's alpha multiplies every graphic
// below it, `interactable` off makes the controls below it ignore the pointer, and
// `blocksRaycasts` off lets the pointer pass through the branch to whatever lies beneath. Groups
// combine down the tree unless a group ignores its parents.

#include "engine/core/component.h"
#include "engine/core/fwd.h"

namespace loftwing::engine {

class CanvasGroup final : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The state of `parent` changed by the enabled groups on `object` (only `object`'s own groups).
  static State Apply(const GameObject& object, State parent);
  // The combined state of the groups on the object and its ancestors.
  static State Resolve(const GameObject& object);
  // The combined state of the groups above the object (its own left out).
  static State Above(const GameObject& object);
};

}  // namespace loftwing::engine

/*
 * Turns a control's own switch, its canvas groups and the pointer state into one of three looks
 * and tints the target graphic to match. Setters and pointer handlers change the state and then
 * call Transition, which does nothing while the look stays the one last applied. Update makes the
 * same call every frame, so nothing here has to be told when a group changes.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"

namespace loftwing::engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable)
    pressed_ = false;
  Transition(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::Resolve(gameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  // Forgetting the last look makes Transition tint the new graphic even though the control's state
  // has not changed.
  look_ = Look::None;
  Transition(true);
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
  if (!IsInteractable())
    return;
  pressed_ = true;
  Transition(false);
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
  pressed_ = false;
  Transition(false);
}

void Selectable::Awake() {
  if (!targetGraphic_)
    targetGraphic_ = gameObject().GetComponent<Graphic>();
  Transition(true);
}

void Selectable::OnDisable() {
  pressed_ = false;
  Transition(true);
}

void Selectable::Update() {
  // Canvas groups do not announce their changes; the look catches up each frame.
  Transition(false);
}

void Selectable::Transition(bool instant) {
  Graphic* graphic = targetGraphic_.get();
  if (graphic == nullptr)
    return;
  // Disabled wins over pressed, so a held control whose group turns off looks disabled at once.
  const Look look = !IsInteractable() ? Look::Disabled : (pressed_ ? Look::Pressed : Look::Normal);
  if (look == look_)
    return;
  look_ = look;
  const Color tint = look == Look::Disabled  ? colors.disabled
                     : look == Look::Pressed ? colors.pressed
                                             : colors.normal;
  // Two fades at once would both write the graphic's tint, so the old one ends first.
  if (Tween* running = tintTween_.get())
    running->Kill();
  if (instant || colors.fadeDuration <= 0.0f) {
    graphic->tint = tint;
    return;
  }
  Graphic* g = graphic;
  tintTween_ = TweenManager::Of(runtime())
                   .To<Color>([g] { return g->tint; }, [g](const Color& c) { g->tint = c; }, tint,
                              colors.fadeDuration)
                   .SetTimeMode(TimeMode::Real)
                   .SetTarget(*graphic);
}

}  // namespace loftwing::engine

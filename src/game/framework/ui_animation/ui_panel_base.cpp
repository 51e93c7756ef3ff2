/*
 * Looks up the rect transform on each call, but keeps the canvas group it found or added.
 */
#include "game/framework/ui_animation/ui_panel_base.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::game {

engine::RectTransform* UIPanelBase::RectT() const {
  return engine::RectTransform::Of(gameObject());
}

engine::CanvasGroup& UIPanelBase::CG() {
  if (engine::CanvasGroup* kept = canvasGroup_.get())
    return *kept;
  // The object is searched before adding, so a group already there is shared, not doubled.
  engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
  if (group == nullptr)
    group = &gameObject().AddComponent<engine::CanvasGroup>();
  canvasGroup_ = group;
  return *group;
}

}  // namespace loftwing::game

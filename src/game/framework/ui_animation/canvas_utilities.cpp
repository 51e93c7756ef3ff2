#include "game/framework/ui_animation/canvas_utilities.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace loftwing::game {

engine::Canvas* CanvasUtilities::GetCanvas(const engine::Transform& transform) {
  return transform.gameObject().GetComponentInParent<engine::Canvas>();
}

engine::Camera* CanvasUtilities::GetCanvasCamera(const engine::Transform& canvasChild) {
  const engine::Canvas* canvas = GetCanvas(canvasChild);
  if (canvas == nullptr || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay)
    return nullptr;
  return canvas->worldCamera();
}

glm::vec2 CanvasUtilities::SwitchToRectTransform(engine::RectTransform& from,
                                                 engine::RectTransform& to) {
  // Screen canvases map world space to screen pixels, so no camera is involved. Local rectangles
  // have their pivot at the origin, so the pivot offsets of both rectangles are zero here.
  from.RefreshChain();
  const glm::vec2 screenPoint(from.position());
  return to.anchoredPosition() + to.WorldToLocal(screenPoint);
}

}  // namespace loftwing::game

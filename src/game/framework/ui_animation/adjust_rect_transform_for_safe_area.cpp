/*
 * Turns the safe area's pixel insets into canvas units and writes them as a rectangle's vertical
 * offsets. Both offsets are computed afresh, so Adjust can be called repeatedly.
 */
#include "game/framework/ui_animation/adjust_rect_transform_for_safe_area.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/framework/log/logger.h"
#include "game/framework/ui_animation/canvas_utilities.h"

namespace loftwing::game {

void AdjustRectTransformForSafeArea::Start() {
  Adjust();
}

void AdjustRectTransformForSafeArea::Adjust() {
  engine::RectTransform* rect = RectT();
  engine::Canvas* canvas = CanvasUtilities::GetCanvas(transform());
  // The scale factor is that of the root canvas, which is fitted to the screen.
  while (canvas != nullptr && !canvas->isRootCanvas())
    canvas = CanvasUtilities::GetCanvas(*canvas->transform().parent());
  if (rect == nullptr || canvas == nullptr) {
    Logger::LogWarning("AdjustRectTransformForSafeArea",
                       "\"" + gameObject().name() + "\" is not a rectangle on a canvas.");
    return;
  }
  engine::UiSystem& ui = engine::UiSystem::Of(runtime());
  ui.EnsureLayout();
  const engine::Rect safe = ui.safeArea();
  const float screenHeight = ui.screenSize().y;
  const float scale = canvas->scaleFactor();
  // The top offset is negative because it points down from the anchor. With a 2000 pixel screen, a
  // safe area from y 60 to 1900 and scale 2, the top becomes -50 and the bottom 30.
  rect->SetOffsetMax(
      {rect->offsetMax().x, -(screenHeight - (safe.position.y + safe.size.y)) / scale});
  rect->SetOffsetMin({rect->offsetMin().x, safe.position.y / scale});
}

}  // namespace loftwing::game

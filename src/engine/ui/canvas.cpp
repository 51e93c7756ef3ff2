/*
 * Registers enabled canvases with the UiSystem and fits a canvas's rect transform to the screen,
 * so that its children are laid out in canvas units.
 */
#include "engine/ui/canvas.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace loftwing::engine {

Canvas& Canvas::Create(Runtime& runtime, std::string name) {
  return RectTransform::Create(runtime, std::move(name)).gameObject().AddComponent<Canvas>();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
}

RectTransform* Canvas::rectTransform() const {
  return RectTransform::Of(gameObject());
}

// The search starts at the parent, since the object's own canvas would otherwise be found.
bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>() != nullptr)
      return false;
  }
  return true;
}

void Canvas::Awake() {
  if (rectTransform() == nullptr) {
    Log::Error("[Canvas] \"" + gameObject().name() +
               "\" has no rect transform; create canvases with RectTransform::Create");
  }
}

void Canvas::OnEnable() {
  UiSystem::Of(runtime()).Register(*this);
}

void Canvas::OnDisable() {
  UiSystem::Of(runtime()).Unregister(*this);
}

void Canvas::FitToScreen(glm::vec2 screenSize) {
  RectTransform* rect = rectTransform();
  if (rect == nullptr)
    return;
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  scaleFactor_ = scaler != nullptr && scaler->enabled() ? scaler->ScaleFactorFor(screenSize) : 1.0f;
  // Anchored to the corner with a centred pivot, the rect covers the screen once scaled: 1920 by
  // 1080 at factor 2 gives a size of 960 by 540, placed at (960, 540) and scaled by 2.
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(screenSize / scaleFactor_);
  rect->SetAnchoredPosition(screenSize * 0.5f);
  const glm::vec3 scale(scaleFactor_, scaleFactor_, 1.0f);
  // Depth keeps a scale of 1, and a scale or rotation that is already right is not written again.
  if (rect->localScale() != scale)
    rect->SetLocalScale(scale);
  if (rect->localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    rect->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
}

}  // namespace loftwing::engine

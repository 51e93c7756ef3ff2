/*
 * Gives graphics their shared colour and rectangle hit test, and ties their place among the
 * raycast targets to being enabled.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace loftwing::engine {

RectTransform* Graphic::rectTransform() const {
  return RectTransform::Of(gameObject());
}

Color Graphic::paintColor(float alpha) const {
  Color result = color * tint;
  // Only alpha takes the group opacity, so fading a branch leaves red, green and blue as they are.
  result.a *= alpha;
  return result;
}

bool Graphic::HitLocal(glm::vec2 localPoint) const {
  const RectTransform* rect = rectTransform();
  return rect != nullptr && rect->rect().Contains(localPoint);
}

void Graphic::Awake() {
  if (rectTransform() == nullptr) {
    Log::Error("[UI] \"" + gameObject().name() + "\" has a graphic but no rect transform");
  }
}

void Graphic::OnEnable() {
  UiSystem::Of(runtime()).events().targets().Join(*this);
}

void Graphic::OnDisable() {
  // With no UI system in the runtime there is no registry to leave, so this does nothing.
  if (auto* ui = runtime().GetSystem<UiSystem>())
    ui->events().targets().Leave(*this);
}

}  // namespace loftwing::engine

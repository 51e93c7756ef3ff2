/*
 * Each frame, projects the anchor's world position through the main camera and moves this element
 * there.
 */
#include "game/flight/hud/world_relative_ui_element.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"

namespace loftwing::game {

void WorldRelativeUIElement::SetAnchorObject(engine::Transform& anchor) {
  anchorObject = &anchor.gameObject();
  setted = true;
}

void WorldRelativeUIElement::Update() {
  // Until an anchor has been set, the element keeps the position it has in the scene.
  if (!setted)
    return;
  const engine::GameObject* anchor = anchorObject.get();
  const engine::Camera* camera = engine::Camera::main();
  if (anchor == nullptr || camera == nullptr)
    return;
  const glm::vec3 screen = camera->WorldToScreenPoint(anchor->transform().position());
  // The projected depth is dropped, so the element stays at z 0.
  transform().SetPosition({screen.x + positionOffset.x, screen.y + positionOffset.y, 0.0f});
}

}  // namespace loftwing::game

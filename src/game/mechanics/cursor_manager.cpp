/*
 * Places the object at the last pointer position and turns presses and releases into animator
 * flags. Start looks up the image and animator on the same object; Update still moves the cursor
 * when no animator was found.
 */
#include "game/mechanics/cursor_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace loftwing::game {

void CursorManager::Start() {
  image = gameObject().GetComponent<engine::Image>();
  anim = gameObject().GetComponent<engine::Animator>();
}

void CursorManager::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr)
    return;
  // Screen canvases lay their rectangles out in screen pixels, the pointer's own units.
  const glm::vec2 pointer = input->lastPointerPosition();
  transform().SetPosition({pointer.x, pointer.y, 0.0f});
  engine::Animator* animator = anim.get();
  if (animator == nullptr)
    return;
  // Each edge writes both flags. If a press and a release come in one update, the release is
  // handled last and isUp wins.
  if (input->GetPrimaryDown()) {
    animator->SetBool("isUp", false);
    animator->SetBool("isDown", true);
  }
  if (input->GetPrimaryUp()) {
    animator->SetBool("isDown", false);
    animator->SetBool("isUp", true);
  }
}

// A cursor under no canvas at all also counts as not camera.
bool CursorManager::IsRenderModeNotCamera() const {
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  return canvas == nullptr || canvas->renderMode != engine::RenderMode::ScreenSpaceCamera;
}

bool CursorManager::IsImageNotPresent() const {
  const engine::Image* shown = image.get();
  return shown == nullptr || shown->sprite.empty();
}

}  // namespace loftwing::game

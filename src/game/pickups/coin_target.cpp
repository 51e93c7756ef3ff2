/*
 * Keeps an object in the world lined up with a place on the screen: Start looks for a counter
 * once, and LateUpdate turns its centre, or the fallback point, into a world position.
 */
#include "game/pickups/coin_target.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/top_bar/coin_container.h"

namespace loftwing::game {

void CoinTarget::Start() {
  if (counter.get() != nullptr)
    return;
  if (const CoinContainer* coins = runtime().scenes().FindFirstObjectOfType<CoinContainer>())
    counter = coins->coinPos;
}

void CoinTarget::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr)
    return;
  glm::vec2 screen = fallbackPoint * camera->screenSize();
  // A hidden counter is treated like a missing one: the fallback point stands.
  if (const engine::GameObject* shown = counter.get();
      shown != nullptr && shown->activeInHierarchy()) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(*shown)) {
      const auto corners = rect->worldCorners();
      // Mean of two opposite corners: (100, 40) and (300, 80) give (200, 60).
      screen = (corners[0] + corners[2]) * 0.5f;
    }
  }
  transform().SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, depth}));
}

}  // namespace loftwing::game

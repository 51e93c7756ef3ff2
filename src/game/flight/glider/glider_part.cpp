/*
 * Ties a part's open state to its object's active flag; PlayOpenEffect only scales, from 1% up to
 * the size found on entry, and never activates anything.
 */
#include "game/flight/glider/glider_part.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace loftwing::game {
namespace {
constexpr float kOpenTime = 0.3f;
}

bool GliderPart::IsOpened() const {
  return gameObject().activeSelf();
}

void GliderPart::PlayOpenEffect() {
  engine::Transform& part = transform();
  const glm::vec3 fullSize = part.localScale();
  part.SetLocalScale(fullSize * 0.01f);
  engine::tweens::Scale(part, fullSize, kOpenTime).SetEase(engine::Ease::OutBack);
}

}  // namespace loftwing::game

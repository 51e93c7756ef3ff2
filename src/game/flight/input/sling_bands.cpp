/*
 * Lays each band between its post tip and the pull point, using position, rotation and z scale.
 */
#include "game/flight/input/sling_bands.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"

namespace loftwing::game {

void SlingBands::LateUpdate() {
  const engine::GameObject* point = pullPoint.get();
  if (point == nullptr)
    return;
  const glm::vec3 end = point->transform().position();
  for (std::size_t i = 0; i < bands.size(); ++i) {
    engine::GameObject* band = bands[i].get();
    const engine::GameObject* tip = postTips[i].get();
    if (band == nullptr || tip == nullptr)
      continue;
    const glm::vec3 start = tip->transform().position();
    const float length = glm::length(end - start);
    // Tip at z 0 and pull point at z 4 give centre 2 and length 4, so the band spans both.
    band->transform().SetPosition((start + end) * 0.5f);
    // Coinciding ends give no direction to look along; the band then keeps its last rotation.
    if (length > 1e-4f)
      band->transform().LookAt(end);
    band->transform().SetLocalScale({thickness, thickness, length});
  }
}

}  // namespace loftwing::game

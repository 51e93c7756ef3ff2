#pragma once
// The templates of the course's hazards: "Bomb" (a round dark bomb with a lit fuse, hanging where
// the course puts it, set off by the glider and pushing it away), "Flame" (a flame of warm cones
// that lights what burns) and "Explosion" (the blast a bomb leaves, gone once it has played).

#include <cstdint>

#include "engine/core/fwd.h"

namespace loftwing::game {

inline constexpr const char* kExplosionTemplate = "Explosion";

struct HazardSettings {
  // Layers whose touch sets a bomb off and whose objects its blast reaches.
  std::uint32_t gliderMask = 0;
  float explosionRadius = 7.0f;
  // Impulse at the centre, N*s: a little over 10 m/s for a glider of about a kilogram.
  float explosionForce = 12.0f;
  float damage = 1.0f;
  float flameHeat = 1.0f;
};

void RegisterHazardTemplates(engine::Templates& templates, const HazardSettings& settings);

}  // namespace loftwing::game

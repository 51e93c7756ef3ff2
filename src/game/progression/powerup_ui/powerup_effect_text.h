#pragma once
// What the next purchase of a powerup brings, as its card says it ("2 more for +3 % launch",
// "+10 % coins"), worked out from the rules the launch, the payouts, the launch height and the
// glider's stages use.

#include <string>

namespace loftwing::game {

class LevelGliderData;
class PowerupModel;

// `glider` is the current level's glider table (only the Glider powerup reads it; without it the
// text names no part).
std::string NextPurchaseText(const PowerupModel& model, const LevelGliderData* glider);

}  // namespace loftwing::game

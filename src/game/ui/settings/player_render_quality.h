#pragma once
// Applies the player's render quality choice to the renderer (headless runs have nothing to draw
// and keep their null renderer as it is).

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::game {

struct PlayerSettings;

void ApplyPlayerRenderQuality(engine::Runtime& runtime, const PlayerSettings& settings);

}  // namespace loftwing::game

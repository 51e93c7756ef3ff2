#pragma once
// Applies the player's larger-text choice to every label the UI draws.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::game {

struct PlayerSettings;

void ApplyPlayerTextSize(engine::Runtime& runtime, const PlayerSettings& settings);
// From the preference store, as a run starts.
void ApplyPlayerTextSize(engine::Runtime& runtime);

}  // namespace loftwing::game

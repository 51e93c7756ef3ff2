#pragma once
// The "game" scene, where the player plays: the game's managers, the level container the game
// controller builds levels in, the popup canvas with the game-flow popup, and the loading overlay.
// The level manager's start asks the game controller to set up the current level.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kGameSceneName = "game";

// Registers the scene and the templates its levels are built from.
void RegisterGameScene(engine::Runtime& runtime);

}  // namespace loftwing::app

#pragma once
// The "game" scene, where the player plays: the game's managers, the level container the game
// controller builds levels in, the home screen shown between levels, the top bar, the level bar,
// the powerup bar, the popups (game flow, level end, hearts, prize wheel) and the loading overlay.
// The level manager's start asks the game controller to show the home screen; its play button
// sets the current level up, and every level returns to it.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kGameSceneName = "game";

// Which failed popup the scene's popup list registers under "level_failed".
enum class FailedPopupVariant {
  ConsolationCoins,  // every flight earns by its distance; double it for an advert
  PlayOn,            // play on for coins or an advert
};

struct GameSceneSettings {
  FailedPopupVariant failedPopup = FailedPopupVariant::ConsolationCoins;
  // Shows every screen in turn once the level is up (the "screens" scene).
  bool screensTour = false;
};

inline constexpr const char* kScreensSceneName = "screens";

// Registers the scene, the "screens" tour of it, and the templates its levels and screens are
// built from.
void RegisterGameScene(engine::Runtime& runtime, GameSceneSettings settings = {});

}  // namespace loftwing::app

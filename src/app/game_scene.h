#pragma once
// The "game" scene, where the player plays: the game's managers, the level container the game
// controller builds levels in, the top bar, the powerup bar, the popups (game flow, level end,
// hearts) and the loading overlay. The level manager's start asks the game controller to set up
// the current level; without a home menu the game then goes from level to level.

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

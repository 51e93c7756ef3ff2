#pragma once
// The game scene's home screen and the bar of a level being played. The home screen is the
// menu system's canvas: the pages (leaderboard, the level map with the play button, the prize
// wheel and the feature gauge, the challenges) over a bottom bar with one button per page, side
// menus, the star counter and the version label. The level bar holds the level caption, the
// restart button and the slide-out settings with the way home.

#include <vector>

namespace loftwing::engine {
class Scene;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {
class CoinContainer;
class GameController;
class EndGameCanvas;
class MenuSystem;
class PowerupUIController;
class SettingsContainer;
class SpinnerButton;
}  // namespace loftwing::game

namespace loftwing::app {

// Sorting order of the home screen: under the bars and the popups.
inline constexpr int kHomeCanvasOrder = 12;

struct HomeScreen {
  game::MenuSystem* menu = nullptr;
  game::SpinnerButton* wheelButton = nullptr;
};

// What the home screen shows or hides of the bars over it.
struct HomeBars {
  game::CoinContainer* coins = nullptr;
  std::vector<game::SettingsContainer*> levelBars;
  game::PowerupUIController* powerupBar = nullptr;
  game::EndGameCanvas* endGame = nullptr;
};

// The level bar under the bars canvas; returns its containers, which the home screen hides.
std::vector<game::SettingsContainer*> BuildLevelBar(engine::Transform& bars);
HomeScreen BuildHomeScreen(engine::Scene& scene, const HomeBars& bars);
// Escape in a level with no popup open asks to quit it (the level-quit popup).
void AddDesktopKeys(engine::Scene& scene, game::GameController& controller);

}  // namespace loftwing::app

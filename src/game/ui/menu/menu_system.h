#pragma once
// The home screen shown between levels: sets its pages up for the current level, refreshes them
// when the player comes back from a level, turns to a page on request, shows the top bar's
// counters, and flies a won level's stars and a few coins from the play button to the top bar.
// While it shows, what belongs to the level being played (its bar, the powerup bar, the
// end-of-level badge) is hidden.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/flow/menu_system_view.h"

namespace loftwing::engine {
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class MenuSystemUIController;
class PowerupUIController;
class SettingsContainer;

class MenuSystem : public engine::Component, public MenuSystemView {
 public:
  static constexpr const char* kTag = "MenuSystem";
  static constexpr int kLeaderboardEntries = 50;
  static constexpr float kFlightSeconds = 0.7f;
  static constexpr float kFlightGap = 0.18f;
  static constexpr int kFlyingCoins = 4;

  void OnEnable() override;

  void SetupSystem(int levelIndex) override;
  void UpdateSystem(int level) override;
  void SetCurrentLevel(int level, LevelType levelType, bool isCompleted) override;
  void PlayStarAndCoinAnimation(int stars) override;
  void ShowPage(ScreenID page) override;

  // Set on the scene object: the page widgets, the level bars hidden at home, the star counter
  // and where stars fly to, and the layer the flying stars and coins are drawn on.
  engine::Ref<MenuSystemUIController> menuSystemUIController;
  std::vector<engine::Ref<SettingsContainer>> levelBars;
  engine::Ref<PowerupUIController> powerupBar;
  std::vector<engine::Ref<engine::GameObject>> hiddenAtHome;
  engine::Ref<engine::Text> starCount;
  engine::Ref<engine::GameObject> starTarget;
  engine::Ref<engine::GameObject> flightLayer;

  int currentLevel = 0;

 private:
  void RefreshTopBar();
  // The play button, the level map and the leaderboard, for currentLevel.
  void RefreshLevelPages();
  // The game manager's stars but those still flying to the counter.
  void ShowStars();
  void Fly(const char* what, engine::GameObject& to, float delay, std::function<void()> landed);

  int flyingStars_ = 0;
};

}  // namespace loftwing::game

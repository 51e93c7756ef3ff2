#pragma once
// The managers of the economy that every scene a player plays in holds, set up once for all of
// them: the game manager (which keeps the hearts and the leaderboard rank), the coin balance, the
// timer registry with the "heart" and "spinner" timers, and the hearts; and the screen canvases
// they draw on.

namespace loftwing::engine {
class Canvas;
class Runtime;
class Scene;
}  // namespace loftwing::engine

namespace loftwing::game {
class GameManager;
class HeartManager;
}  // namespace loftwing::game

namespace loftwing::app {

// Sorting orders: a level's own canvases (touch layer, HUD, summary) sit below these.
inline constexpr int kBarsCanvasOrder = 15;
inline constexpr int kPopupCanvasOrder = 20;

struct Economy {
  game::GameManager* gameManager = nullptr;
  game::HeartManager* hearts = nullptr;
};

Economy AddEconomy(engine::Scene& scene);
// A screen canvas scaled from the reference resolution.
engine::Canvas& ScreenCanvas(engine::Runtime& runtime, const char* name, int order);

}  // namespace loftwing::app

#pragma once
// The game as the player starts it, headless: the boot scene, then the game scene with the
// current level on stage. A flight is played through pointer events only, at the places the
// level's layout report names.

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "app/game_scene.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::engine {
class PlatformBackend;
}
namespace loftwing::game {
class FlightSummaryCanvas;
class GameController;
class GliderDistanceUI;
class LevelManager;
class LevelScreen;
class Speedometer;
}  // namespace loftwing::game

namespace loftwing::testing {

struct Layout {
  glm::vec2 glider{0.0f};
  glm::vec2 tapToFly{0.0f};
  std::uint64_t frame = 0;
};

class GameSessionTest : public HeadlessTest {
 protected:
  // The flight's events, in the order the game sends them.
  static const std::vector<std::string>& FlightEventNames();

  GameSessionTest();
  ~GameSessionTest() override;

  // Starts the game and runs until the current level reports its layout.
  void StartGame();
  // The last layout the log reported.
  std::optional<Layout> LastLayout();
  // Taps the fly control, picks the glider and drags it to the bottom of the window, lets go.
  void TapToFlyAndLaunch();
  // Runs frames until the event has arrived `count` times; false after `maxSeconds`.
  bool RunUntilEvent(const std::string& name, int count = 1, float maxSeconds = 30.0f);
  // Where the newest "layout button NAME" line logged since the last tap puts the button; empty
  // when there is none.
  std::optional<glm::vec2> ButtonLayout(const std::string& name);
  // Runs frames until the button's layout line comes, then taps it there; false after
  // `maxSeconds` without the line.
  bool TapButton(const std::string& name, float maxSeconds = 10.0f);

  game::GameController& controller();
  game::LevelManager& levels();
  game::LevelScreen& screen();
  game::FlightSummaryCanvas& summary();
  game::Speedometer& speedometer();
  game::GliderDistanceUI& distanceDisplay();
  // The save file as the save store writes it now.
  nlohmann::json SaveNow();

  EventLog* events = nullptr;
  // The game scene's settings; set before StartGame.
  app::GameSceneSettings gameScene;

 private:
  glm::vec2 Pixels(glm::vec2 windowFraction);

  std::unique_ptr<engine::PlatformBackend> backend_;
  std::uint64_t lastTapFrame_ = 0;
};

}  // namespace loftwing::testing

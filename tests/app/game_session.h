#pragma once
// The game as the player starts it, headless: the boot scene, then the game scene with the
// current level on stage. A flight is played through pointer events only, at the places the
// level's layout report names.

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "app/game_scene.h"
#include "game/services/ads/local/local_ad_behaviour.h"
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

// Boots the game headless through the splash, consent already given, towards `firstScene`; the
// backend the runtime draws and reads input through, or nullptr (with a test failure).
std::unique_ptr<engine::PlatformBackend> BootHeadless(
    engine::Runtime& runtime, const std::string& firstScene,
    game::LocalAdBehaviour ads = game::LocalAdBehaviour::Fill,
    const app::GameSceneSettings& gameScene = {});

struct Layout {
  glm::vec2 glider{0.0f};
  glm::vec2 tapToFly{0.0f};
  std::uint64_t frame = 0;
};

class GameSessionTest : public HeadlessTest {
 protected:
  // Pulling back is dragging towards the bottom of the window: all the way.
  static constexpr float kPullBackTo = 0.93f;
  static constexpr int kLevelTwoReward = 777;

  // The flight's events, in the order the game sends them.
  static const std::vector<std::string>& FlightEventNames();

  GameSessionTest();
  ~GameSessionTest() override;

  // Level 1 and 2 on a course whose finish line lies `finishZ` metres along (the only levels of
  // the runs started from now on); level 2 pays kLevelTwoReward.
  void UseShortCourse(float finishZ);
  // Starts the game and runs until the home screen shows its play button.
  void StartAtHome();
  // From inside a level, home through the level bar's settings and the quit popup.
  void QuitToHome();
  // Starts the game, taps the home screen's play button and runs until the current level reports
  // its layout.
  void StartGame();
  // Runs until a level reports its layout after log line `since`; false after a few seconds.
  bool RunUntilLayout(std::size_t since);
  // The last layout the log reported since this run's game started.
  std::optional<Layout> LastLayout();
  // Taps the fly control, picks the glider and drags it towards the bottom of the window (to
  // `pullTo`, a fraction of the window's height), lets go.
  void TapToFlyAndLaunch(float pullTo = kPullBackTo);
  // Runs frames until the event has arrived `count` times; false after `maxSeconds`.
  bool RunUntilEvent(const std::string& name, int count = 1, float maxSeconds = 30.0f);
  // Where the newest "layout button NAME" line logged since the last tap (or the game's start)
  // puts the button; empty when there is none.
  std::optional<glm::vec2> ButtonLayout(const std::string& name);
  // Runs frames until the button's layout line comes, then taps it there; false after
  // `maxSeconds` without the line.
  bool TapButton(const std::string& name, float maxSeconds = 10.0f);
  // Two taps on the button, four frames apart: well within the action of a press.
  void DoubleTap(const std::string& name);

  game::GameController& controller();
  game::LevelManager& levels();
  game::LevelScreen& screen();
  game::FlightSummaryCanvas& summary();
  game::Speedometer& speedometer();
  game::GliderDistanceUI& distanceDisplay();
  // The save file as the save store writes it now.
  nlohmann::json SaveNow();

  EventLog* events = nullptr;
  // The game scene's settings and the local advert network's behaviour; set before StartGame.
  app::GameSceneSettings gameScene;
  game::LocalAdBehaviour adBehaviour = game::LocalAdBehaviour::Fill;

 private:
  glm::vec2 Pixels(glm::vec2 windowFraction);

  std::unique_ptr<engine::PlatformBackend> backend_;
  std::optional<Layout> LayoutSince(std::size_t since);

  // Log lines before these belong to earlier runs, or to before the last tap.
  std::size_t gameStartLine_ = 0;
  std::size_t lastTapLine_ = 0;
};

}  // namespace loftwing::testing

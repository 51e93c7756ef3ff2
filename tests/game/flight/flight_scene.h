#pragma once
// A game scene with the managers a flight reads (save store, event bus, level manager, powerups,
// glider evolution, flight balance) on the shipped content, and a level screen of the current
// level built as the game controller builds it; pointer helpers aim at the world through the
// level's camera, as a finger would.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "game/framework/events/event_param.h"
#include "support/headless_test.h"

namespace loftwing::engine {
class Input;
}

namespace loftwing::game {
class FlightBalanceManager;
class GliderController;
class GliderEvolveManager;
class GliderFlyingSystem;
class LevelManager;
class LevelScreen;
class PlayerController;
class PowerupManager;
}  // namespace loftwing::game

namespace loftwing::testing {

// Records the flight's events in the order they arrive.
class FlightEvents {
 public:
  void Listen();
  void Record(const std::string& name, const game::EventParam& param);
  const std::vector<std::string>& seen() const { return seen_; }
  bool Saw(const std::string& name) const;
  int Count(const std::string& name) const;
  const game::EventParam* Last(const std::string& name) const;

 private:
  struct Sink {
    FlightEvents* log;
    std::string name;
    void On(const game::EventParam& param) { log->Record(name, param); }
  };
  std::vector<std::string> seen_;
  std::vector<std::pair<std::string, game::EventParam>> params_;
  std::vector<std::unique_ptr<Sink>> sinks_;
};

class FlightTest : public HeadlessTest {
 protected:
  // Loads the game scene (once) and builds a new screen of the level at `levelIndex` (zero-based)
  // after the powerup counts are set; LEVEL_STARTED when `start`.
  void StartLevel(bool start = true, int levelIndex = 0, int gliderSteps = 1, int slingStages = 0);
  // StartLevel's screen, built and not yet started: no frame has run on it.
  void BuildLevelScreen(int levelIndex = 0, int gliderSteps = 1, int slingStages = 0);
  std::vector<std::string> OpenParts() const;
  void SendLevelStarted();
  void LoadGame();

  game::GliderController& glider() const;
  game::GliderFlyingSystem& flight() const;
  game::PlayerController& player() const;
  engine::Input& input();

  // Screen pixels of a world point through the level's camera.
  glm::vec2 ScreenOf(const glm::vec3& world) const;
  // Taps the fly control's job: LAUNCH_MODE.
  void EnterLaunchMode();
  // Drags the glider from where it stands to `to` on the drag plane over `frames` frames, then
  // lets go; runs the frames.
  void DragGliderTo(const glm::vec3& to, int frames = 12);
  // In launch mode, pulls the glider back by `share` of the way to the field's back limit and lets
  // go.
  void PullBackAndRelease(float share = 1.0f);
  // A finger down on the glider's body (one frame), and lifted where it last was.
  void PressOnGlider();
  void LiftFinger();
  // Half a pull, then the flight until the ground.
  void FlyUntilCrashed();
  // Runs frames until `done` or `maxFrames` have passed; false on the timeout.
  template <class Done>
  bool RunUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done())
        return true;
      RunFrames(1);
    }
    return done();
  }

  FlightEvents events;
  game::LevelManager* levels = nullptr;
  game::PowerupManager* powerups = nullptr;
  game::GliderEvolveManager* evolve = nullptr;
  game::FlightBalanceManager* balance = nullptr;
  game::LevelScreen* screen = nullptr;
};

}  // namespace loftwing::testing

#pragma once
// The bot behind --autoplay: plays level attempts as a player would, through pointer events placed
// where the game's layout lines say its controls are. It answers the consent form, the tutorial,
// the home screen and the popups that come in between, buys upgrades by the rule of
// upgrade_choice.h, pulls the glider fully back, lets go and steers with the joystick
// (steering.h), and takes the coins on the level-end popups. Each attempt is one line on the
// given stream: "attempt=K level=L result=completed|failed distance=D coins=C spent=S"; the run
// ends with a summary line. The attempts are counted in the preferences, so that a run cut short
// and started again on the same data folder goes on numbering from where the save left it.

#include <cstdint>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/autoplay/layout_line.h"
#include "engine/core/frame_system.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Input;
class Runtime;
}  // namespace loftwing::engine

namespace loftwing::game {
class GliderFlyingSystem;
}

namespace loftwing::app::autoplay {

struct BotOptions {
  int attempts = 1;
  // Off: the bot launches and keeps its finger off the joystick (the hands-off baseline).
  bool steer = true;
  // Frames without progress after which the bot gives up on the run.
  int stallFrames = 60 * 120;
};

// What the run ended with, for the exit code: shared, as in the browser the bot outlives main.
struct BotOutcome {
  bool stalled = false;
};

class AutoplayBot final : public engine::FrameSystem {
 public:
  static constexpr const char* kAttemptsKey = "autoplayAttempts";

  AutoplayBot(engine::Runtime& runtime, engine::Input& input, BotOptions options, std::ostream& out,
              std::shared_ptr<BotOutcome> outcome);
  ~AutoplayBot() override;
  AutoplayBot(const AutoplayBot&) = delete;
  AutoplayBot& operator=(const AutoplayBot&) = delete;

  engine::SystemOrder order() const override { return engine::SystemOrder::Input; }
  void EndFrame() override;

 private:
  enum class Phase { Menus, Starting, Edit, Pulling, Flying, Landed, Result };

  struct Attempt {
    int level = 0;
    bool completed = false;
    int distance = 0;
    std::int64_t coinsAtReady = 0;
    std::int64_t coinsAtLaunch = 0;
  };

  void OnLine(const std::string& line);
  void OnLayout(const LayoutLine& layout);
  void OnFlightLine(const std::string& line);
  void LevelReady();
  void EditStep();
  void PullAndRelease();
  void Steer();
  void FinishAttempt();
  void Finish();

  void Tap(glm::vec2 at, int framesAhead);
  glm::vec2 Pixels(glm::vec2 fraction) const;
  std::uint64_t frame() const;
  void Progress();

  engine::Runtime& runtime_;
  engine::Input& input_;
  BotOptions options_;
  std::ostream& out_;
  std::shared_ptr<BotOutcome> outcome_;
  std::uint32_t listener_ = 0;
  // Lines arrive from the log on any thread; the frame reads them at its end.
  std::mutex linesMutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> reading_;

  Phase phase_ = Phase::Menus;
  std::map<std::string, glm::vec2> buttons_;
  glm::vec2 glider_{0.0f};
  glm::vec2 tapToFly_{0.0f};
  glm::vec2 stick_{0.0f};
  float stickRadius_ = 0.0f;
  bool stickHeld_ = false;
  std::uint64_t nextActionFrame_ = 0;
  std::uint64_t lastProgressFrame_ = 0;
  engine::Ref<game::GliderFlyingSystem> flying_;

  Attempt attempt_;
  bool attemptPending_ = false;
  int attemptNumber_ = 0;
  int played_ = 0;
  int completed_ = 0;
  std::int64_t coinsTotal_ = 0;
  std::int64_t spentTotal_ = 0;
  long distanceTotal_ = 0;
  bool done_ = false;
};

}  // namespace loftwing::app::autoplay

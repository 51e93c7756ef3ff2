/*
 * Builds a flight scene for the tests and drives it with scripted input. LoadGame runs once, on
 * the first screen: it registers the templates, loads the managers and starts the event log.
 * BuildLevelScreen then swaps the level screen as often as a test asks, and StartLevel adds a
 * frame and the start event. The glider, flight and player accessors search the current screen on
 * each call, so they follow a rebuilt screen, but they check nothing for null and need a screen to
 * exist.
 */
#include "flight_scene.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/flight_rig.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/glider_spawner.h"
#include "game/flight/input/player_controller.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/flow/level_screen_template.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::testing {
namespace {

using Gameplay = game::GameConstants::GAMEPLAY_EVENTS;
using Level = game::GameConstants::LEVEL_EVENTS;

// Sets only the title, type and unlocked flag. The upgrade counts are filled in later by
// BuildLevelScreen.
game::PowerupModel Powerup(std::string title, game::PowerupType type) {
  game::PowerupModel model;
  model.title = std::move(title);
  model.type = type;
  model.unlocked = true;
  return model;
}

}  // namespace

// Makes one sink for each event name, because a handler receives only the parameter and would not
// know which event it belongs to.
void FlightEvents::Listen() {
  for (const char* name :
       {Gameplay::GLIDER_LAUNCHED, Gameplay::EDIT_MODE, Gameplay::LAUNCH_MODE,
        Gameplay::GLIDER_CRASHED, Gameplay::GLIDER_FINISH_LEVEL, Gameplay::GLIDER_BODY_SETTLED,
        Gameplay::LEVEL_PROGRESS_INIT, Gameplay::GLIDER_RESPAWNED, Level::LEVEL_COMPLETED,
        Level::LEVEL_FAILED}) {
    // The handler holds the sink's address, so each sink lives on the heap, where growth of the
    // vector cannot move it. The sink also points back to this log, which must therefore stay at
    // its address.
    sinks_.push_back(std::make_unique<Sink>(Sink{this, name}));
    game::EventManager::StartListening(name, game::EventHandler(sinks_.back().get(), &Sink::On));
  }
}

// Both lists grow together: the names serve counting and order, the pairs serve Last.
void FlightEvents::Record(const std::string& name, const game::EventParam& param) {
  seen_.push_back(name);
  params_.emplace_back(name, param);
}

bool FlightEvents::Saw(const std::string& name) const {
  return Count(name) > 0;
}

int FlightEvents::Count(const std::string& name) const {
  return static_cast<int>(std::count(seen_.begin(), seen_.end(), name));
}

// Searches from the newest entry back and returns null for an event that never arrived. The
// pointer leads into the vector, so a later recorded event can invalidate it; read it before
// running more frames.
const game::EventParam* FlightEvents::Last(const std::string& name) const {
  for (auto it = params_.rbegin(); it != params_.rend(); ++it) {
    if (it->first == name)
      return &it->second;
  }
  return nullptr;
}

void FlightTest::StartLevel(bool start, int levelIndex, int gliderSteps, int slingStages) {
  BuildLevelScreen(levelIndex, gliderSteps, slingStages);
  // A failed ASSERT in BuildLevelScreen only leaves that function, so without this check the level
  // would go on with no screen.
  if (HasFatalFailure())
    return;
  RunFrames(1);
  if (start)
    SendLevelStarted();
}

void FlightTest::BuildLevelScreen(int levelIndex, int gliderSteps, int slingStages) {
  // A null level manager marks the first call; later calls keep the loaded game and its event log,
  // so event counts run on across screens.
  if (levels == nullptr)
    LoadGame();
  // The old screen is destroyed and given a frame to go before its successor is built.
  if (screen != nullptr) {
    runtime().Destroy(screen->gameObject());
    RunFrames(1);
  }
  if (levelIndex != levels->levelIndex) {
    levels->levelIndex = levelIndex;
    levels->LoadLevel(levelIndex);
  }
  // The counts are set before the screen is instantiated, so the new glider and sling find them in
  // place. The glider's count is kept in localLevel, the sling's in addedPartCount.
  powerups->GetModel(game::PowerupType::Glider)->localLevel = gliderSteps;
  powerups->GetModel(game::PowerupType::SlingShot)->addedPartCount = slingStages;
  const game::LevelScreenTemplate* level = levels->GetLevelScreen();
  ASSERT_NE(level, nullptr);
  screen = game::InstantiateLevelScreen(runtime(), *level, nullptr);
  ASSERT_NE(screen, nullptr);
}

// Registers the templates before the scene loads and fetches the instances after one frame. The
// powerup list must hold the Glider and SlingShot models, which BuildLevelScreen dereferences
// unchecked.
void FlightTest::LoadGame() {
  game::RegisterLevelScreenTemplate(runtime().templates());
  game::RegisterFlightTemplates(runtime().templates());
  runtime().scenes().Register("Game", [](engine::Scene& scene) {
    scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
    scene.CreateObject("EventManager").AddComponent<game::EventManager>();
    scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
    scene.CreateObject("PowerupManager").AddComponent<game::PowerupManager>().models = {
        Powerup("Launch", game::PowerupType::SlingShot),
        Powerup("Glider", game::PowerupType::Glider), Powerup("Income", game::PowerupType::Income),
        Powerup("Height", game::PowerupType::Height)};
    scene.CreateObject("GliderEvolveManager").AddComponent<game::GliderEvolveManager>();
    scene.CreateObject("FlightBalanceManager").AddComponent<game::FlightBalanceManager>();
  });
  runtime().scenes().LoadScene("Game");
  RunFrames(1);
  levels = game::LevelManager::Instance();
  powerups = game::PowerupManager::Instance();
  evolve = game::GliderEvolveManager::Instance();
  balance = game::FlightBalanceManager::Instance();
  ASSERT_TRUE(levels != nullptr && powerups != nullptr && evolve != nullptr && balance != nullptr);
  // Comes after the scene load, which creates the event manager, and happens once, so each event
  // is recorded once.
  events.Listen();
}

void FlightTest::SendLevelStarted() {
  game::EventManager::TriggerEvent(Level::LEVEL_STARTED,
                                   game::EventParam({.paramInt = 1, .paramStr = "Level"}));
  RunFrames(1);
}

// Keeps the order of gliderParts, so tests can compare whole lists, and skips empty slots.
std::vector<std::string> FlightTest::OpenParts() const {
  std::vector<std::string> open;
  for (const auto& part : glider().gliderParts) {
    if (part && part->IsOpened())
      open.emplace_back(game::Name(part->PartModel().gliderPartName));
  }
  return open;
}

game::GliderController& FlightTest::glider() const {
  return *screen->gameObject().GetComponentInChildren<game::GliderSpawner>()->current();
}

game::GliderFlyingSystem& FlightTest::flight() const {
  return *glider().GetGliderFlyingSystem();
}

game::PlayerController& FlightTest::player() const {
  return *screen->gameObject().GetComponentInChildren<game::PlayerController>();
}

engine::Input& FlightTest::input() {
  return *runtime().GetSystem<engine::Input>();
}

// Drops the depth, since pointer input needs only the two pixel coordinates.
glm::vec2 FlightTest::ScreenOf(const glm::vec3& world) const {
  const glm::vec3 point = engine::Camera::main()->WorldToScreenPoint(world);
  return {point.x, point.y};
}

void FlightTest::EnterLaunchMode() {
  game::EventManager::TriggerEvent(Gameplay::LAUNCH_MODE, game::EventParam());
}

void FlightTest::DragGliderTo(const glm::vec3& to, int frames) {
  // Starts at the body part rather than the glider's root, so the finger comes down on the glider
  // itself.
  const glm::vec3 from = glider().GetBodyPart()->transform().position();
  // The release is the last frame run: its launch has not been stepped yet.
  RunFrames(engine::ScriptDrag(input(), ScreenOf(from), ScreenOf(to), frames));
}

void FlightTest::PressOnGlider() {
  input().PointerDown(0, ScreenOf(glider().GetBodyPart()->transform().position()));
  RunFrames(1);
}

void FlightTest::LiftFinger() {
  // Lifting where the pointer last was keeps the release from adding a movement of its own.
  input().PointerUp(0, input().lastPointerPosition());
  RunFrames(1);
}

void FlightTest::FlyUntilCrashed() {
  // Half a pull comes down short of the finish line of every shipped level.
  PullBackAndRelease(0.5f);
  // The limit is 1800 frames, thirty seconds at 60 frames a second; a timeout fails the test
  // instead of hanging it.
  ASSERT_TRUE(RunUntil([this] { return flight().IsCrashed(); }, 60 * 30));
}

// Moves only along z, in proportion to the share. With the glider at z -10 and a back limit of
// -14, a share of 0.5 drags it to -10 + (-4 * 0.5) = -12.
void FlightTest::PullBackAndRelease(float share) {
  EnterLaunchMode();
  const glm::vec3 at = glider().transform().position();
  const float back = player().minZ;
  DragGliderTo({at.x, at.y, at.z + (back - at.z) * share});
}

}  // namespace loftwing::testing

/*
 * Builds a scene in which a level is flown without the home menu. Registration adds the templates
 * and two scene names that share one builder and differ only in a demo flag. The builder creates
 * the managers and then a starter component, whose Start puts up the current level's screen and
 * announces it with an event. In the demo, the starter's Update later queues a pull, a release and
 * a held joystick on the input system.
 */
#include "app/flight_scene.h"

#include <glm/vec3.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/flight_rig.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider_spawner.h"
#include "game/flight/input/player_controller.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/flow/level_screen_template.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/pickups/pickup_templates.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/world/effects/game_effects.h"

namespace loftwing::app {
namespace {

using namespace engine;

// The model is unlocked from the start; fields not set here keep their defaults.
game::PowerupModel Powerup(std::string title, game::PowerupType type) {
  game::PowerupModel model;
  model.title = std::move(title);
  model.type = type;
  model.unlocked = true;
  return model;
}

// Builds the current level's screen and starts it, as the game controller does.
class FlightStarter : public Component {
 public:
  explicit FlightStarter(bool demo) : demo_(demo) {}

  void Start() override {
    const game::LevelManager* levels = game::LevelManager::Instance();
    const game::LevelScreenTemplate* level = levels != nullptr ? levels->GetLevelScreen() : nullptr;
    // Without a level screen_ stays empty, and the demo's script then returns without touching the
    // input.
    if (level == nullptr)
      return;
    screen_ = game::InstantiateLevelScreen(runtime(), *level, nullptr);
    // levelIndex counts from zero and the event carries the number from one: index 0 is announced
    // as level 1.
    game::EventManager::TriggerEvent(
        game::GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
        game::EventParam({.paramInt = levels->levelIndex + 1, .paramStr = "Level"}));
  }

  void Update() override {
    // Outside the demo the short circuit leaves the counter alone. In it, the test for equality
    // runs the script on the 20th update only; if something is missing at that moment, the script
    // is not tried again.
    if (!demo_ || ++frames_ != kLaunchFrame)
      return;
    ScriptLaunchAndHold();
  }

 private:
  static constexpr int kLaunchFrame = 20;

  // Pulls the glider back, lets go, then holds the joystick a little up and right.
  void ScriptLaunchAndHold() {
    game::LevelScreen* screen = screen_.get();
    Input* input = runtime().GetSystem<Input>();
    Camera* camera = Camera::main();
    if (screen == nullptr || input == nullptr || camera == nullptr)
      return;
    auto* spawner = screen->gameObject().GetComponentInChildren<game::GliderSpawner>();
    auto* player = screen->gameObject().GetComponentInChildren<game::PlayerController>();
    game::GliderController* glider = spawner != nullptr ? spawner->current() : nullptr;
    if (glider == nullptr || player == nullptr)
      return;
    const glm::vec3 at = glider->transform().position();
    const glm::vec3 from = camera->WorldToScreenPoint(at);
    // The drag ends where the glider's own position, moved along z alone to minZ, appears on
    // screen. Its length therefore follows the camera's view instead of a fixed number of pixels.
    const glm::vec3 to = camera->WorldToScreenPoint({at.x, at.y, player->minZ});
    // The stick's events below are all timed from this result, so a longer drag moves them along
    // with it.
    const int released = ScriptDrag(*input, {from.x, from.y}, {to.x, to.y}, 20);
    // A finger on the stick, pushing a little up and right, held for the rest of the flight.
    const glm::vec2 screenSize = input->screenSize();
    const glm::vec2 stick(screenSize.x * 0.5f, screenSize.y * 0.151f);
    // Both offsets are taken from the width, so the push keeps its angle at any aspect ratio: a
    // window 1000 pixels wide gives 40 in x and 5 in y.
    const glm::vec2 pushed = stick + glm::vec2(screenSize.x * 0.04f, screenSize.x * 0.005f);
    input->PointerDown(1, stick, released + 30);
    // Eight equal steps from the stick's centre, the last landing exactly on the pushed point. No
    // pointer-up follows, which is what keeps the stick held.
    for (int i = 1; i <= 8; ++i)
      input->PointerMove(1, stick + (pushed - stick) * (static_cast<float>(i) / 8.0f),
                         released + 30 + i);
  }

  bool demo_;
  int frames_ = 0;
  Ref<game::LevelScreen> screen_;
};

void BuildFlightScene(Scene& scene, bool demo) {
  scene.CreateObject("LevelManager").AddComponent<game::LevelManager>().dontDestroyOnLoad = false;
  auto& powerups = scene.CreateObject("PowerupManager").AddComponent<game::PowerupManager>();
  // Turned off on the managers created here, where the full game scene leaves the flag at its
  // default.
  powerups.dontDestroyOnLoad = false;
  powerups.models = {
      Powerup("Launch", game::PowerupType::SlingShot), Powerup("Glider", game::PowerupType::Glider),
      Powerup("Income", game::PowerupType::Income), Powerup("Height", game::PowerupType::Height)};
  scene.CreateObject("GliderEvolveManager")
      .AddComponent<game::GliderEvolveManager>()
      .dontDestroyOnLoad = false;
  scene.CreateObject("FlightBalanceManager")
      .AddComponent<game::FlightBalanceManager>()
      .dontDestroyOnLoad = false;
  game::GameEffects::AddManager(scene);
  // Comes after the level manager, which the starter's Start looks up through Instance().
  scene.CreateObject("Flight").AddComponent<FlightStarter>(demo);
}

}  // namespace

void RegisterFlightScenes(engine::Runtime& runtime) {
  // RegisterGameScene makes the same five calls, so a new template that levels need in both scenes
  // belongs in both lists.
  game::RegisterLevelScreenTemplate(runtime.templates());
  game::RegisterFlightTemplates(runtime.templates());
  game::GameEffects::RegisterTemplates(runtime.templates());
  game::RegisterPickupTemplates(runtime.templates());
  game::RegisterHazards(runtime.templates());
  runtime.scenes().Register(kFlightSceneName,
                            [](engine::Scene& scene) { BuildFlightScene(scene, false); });
  runtime.scenes().Register(kFlightDemoSceneName,
                            [](engine::Scene& scene) { BuildFlightScene(scene, true); });
}

}  // namespace loftwing::app

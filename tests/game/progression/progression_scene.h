/*
 * Gives progression tests a running scene and direct pointers to its level, powerup and glider
 * managers. StartGame registers the scene, loads it, runs one frame and then fetches the pointers,
 * so model and Buy work only after it. Tests change state through those pointers or buy steps with
 * Buy, which calls the powerup manager without sending an event.
 */
#pragma once
// A game scene with the managers the progression needs, on the shipped level list and glider
// table: the save store, the event bus, the level manager, the powerups and the glider evolution.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {

inline game::PowerupModel Powerup(std::string title, game::PowerupType type,
                                  game::ContainerColors color = game::ContainerColors::Blue) {
  game::PowerupModel model;
  model.title = std::move(title);
  model.type = type;
  // Unlocked from the start, so tests can buy it without first reaching an unlock level.
  model.unlocked = true;
  model.containerColor.containerColor = color;
  return model;
}

inline std::vector<game::PowerupModel> ShippedPowerups() {
  return {Powerup("Launch", game::PowerupType::SlingShot, game::ContainerColors::Orange),
          Powerup("Glider", game::PowerupType::Glider, game::ContainerColors::Blue),
          Powerup("Income", game::PowerupType::Income, game::ContainerColors::Green),
          Powerup("Height", game::PowerupType::Height, game::ContainerColors::Blue)};
}

class ProgressionTest : public HeadlessTest {
 protected:
  void StartGame(const std::vector<game::PowerupModel>& models = ShippedPowerups()) {
    // The builder keeps its own copy of the models, so a temporary list may be passed in.
    runtime().scenes().Register("Game", [models](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
      scene.CreateObject("PowerupManager").AddComponent<game::PowerupManager>().models = models;
      scene.CreateObject("GliderEvolveManager").AddComponent<game::GliderEvolveManager>();
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(1);
    levels = game::LevelManager::Instance();
    powerups = game::PowerupManager::Instance();
    gliders = game::GliderEvolveManager::Instance();
    // A fatal check in a helper ends only the helper; the test that called it carries on.
    ASSERT_TRUE(levels != nullptr && powerups != nullptr && gliders != nullptr);
  }

  // The type must be among the models given to StartGame, because the result is dereferenced
  // unchecked.
  game::PowerupModel& model(game::PowerupType type) { return *powerups->GetModel(type); }
  // Buys `type` `count` times, as the powerup bar does on POWERUP_BOUGHT.
  void Buy(game::PowerupType type, int count = 1) {
    for (int i = 0; i < count; ++i)
      powerups->PurchaseStep(model(type));
  }

  // Null until StartGame has run. The scene holds the objects; the fixture does not delete them.
  game::LevelManager* levels = nullptr;
  game::PowerupManager* powerups = nullptr;
  game::GliderEvolveManager* gliders = nullptr;
};

}  // namespace loftwing::testing

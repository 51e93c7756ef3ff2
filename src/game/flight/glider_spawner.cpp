/*
 * Creates gliders for a level and replaces the current one on a play-on. SpawnGlider instantiates
 * the glider template with the level's design, places the result and remembers it as current.
 * OnLevelPlayOn wraps that in a fixed order: destroy the old glider, spawn, fit, then announce.
 */
#include "game/flight/glider_spawner.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/flight/flight_area.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider_builder.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void GliderSpawner::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON,
                                    &GliderSpawner::OnLevelPlayOn);
}

GliderController* GliderSpawner::SpawnGlider() {
  // The flight area is optional: without one the default design is used and the glider stays where
  // the template put it.
  const FlightArea* area = gameObject().GetComponent<FlightArea>();
  const std::string design = area != nullptr && !area->gliderDesign.empty()
                                 ? area->gliderDesign
                                 : std::string(kDefaultGliderDesign);
  // Beside the flight rig, right under the level screen: the fewer parents a flying body has, the
  // less each physics step has to follow.
  engine::Transform* parent = transform().parent() != nullptr ? transform().parent() : &transform();
  engine::GameObject* glider =
      runtime().templates().Instantiate(kGliderTemplate, parent, {{"design", design}});
  GliderController* controller =
      glider != nullptr ? glider->GetComponent<GliderController>() : nullptr;
  if (controller == nullptr) {
    Logger::LogError("GliderSpawner", "The glider template made no glider");
    return nullptr;
  }
  if (area != nullptr) {
    glider->transform().SetPosition(area->gliderSpawnPosition);
    // The sign flips because a nose-up launch is a negative turn about x: a launchPitch of 20 sets
    // the angle to -20, while restPitch keeps 20.
    glider->transform().SetLocalEulerAngles({-area->launchPitch, 0.0f, 0.0f});
    controller->restPitch = area->launchPitch;
  }
  current_ = controller;
  return controller;
}

void GliderSpawner::OnLevelPlayOn(const EventParam&) {
  // Empty when no glider was set or it is already gone, and then there is nothing to destroy.
  if (GliderController* old = current_.get())
    runtime().Destroy(old->gameObject());
  GliderController* fresh = SpawnGlider();
  if (fresh == nullptr)
    return;
  // Fitted before the event, so listeners bind to a glider that already has its upgrades. When
  // spawning fails, no event is sent.
  fresh->FitForLevel();
  EventManager::TriggerEvent(GameConstants::GAMEPLAY_EVENTS::GLIDER_RESPAWNED,
                             EventParam({.paramGliderController = fresh}));
}

}  // namespace loftwing::game

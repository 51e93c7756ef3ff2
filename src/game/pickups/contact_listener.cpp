/*
 * Decides which contacts count and offers the actions that callbacks can call. Update advances a
 * frame count, which Accepts checks before the tag and layer filters; the actions only send level
 * events.
 */
#include "game/pickups/contact_listener.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_query.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {
namespace {

void SendTimes(const char* event, int times) {
  for (int i = 0; i < times; ++i)
    EventManager::TriggerEvent(event, EventParam());
}

}  // namespace

void ContactListener::Start() {
  if (requiredTag.empty())
    requiredTag = gameObject().tag();
}

void ContactListener::Update() {
  // Counts frames, not seconds: at 30 frames a second the 60 quiet frames last two seconds.
  count += 1.0f;
}

bool ContactListener::Accepts(const engine::GameObject& other) const {
  // With a latency of 30, contacts are refused until the count reaches 90, and a refused one is
  // not kept for later.
  if (count < activatingLatency + kQuietFrames)
    return false;
  if (tagRestriction && !other.CompareTag(requiredTag))
    return false;
  // With the restriction on, a mask of 0 refuses every layer.
  return !layerRestriction || (requiredLayer & engine::LayerBit(other.layer())) != 0;
}

void ContactListener::WinLevel() {
  EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_COMPLETED,
                             EventParam({.paramObj = &gameObject()}));
}

void ContactListener::LoseLevel() {
  EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_FAILED,
                             EventParam({.paramObj = &gameObject()}));
}

void ContactListener::CompleteObjective(int objectives) {
  SendTimes(GameConstants::LEVEL_EVENTS::OBJECTIVE_COMPLETED, objectives);
}

void ContactListener::FailObjective(int objectives) {
  SendTimes(GameConstants::LEVEL_EVENTS::OBJECTIVE_FAILED, objectives);
}

}  // namespace loftwing::game

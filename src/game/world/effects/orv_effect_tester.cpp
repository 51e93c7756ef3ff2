/*
 * Lets a developer try effects from the keyboard by sending the same events as the game. Each key
 * acts on release and sends its play event before the object moves, and the trail's stop event
 * waits for the end of the flight.
 */
#include "game/world/effects/orv_effect_tester.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "game/framework/events/event_manager.h"
#include "game/world/effects/orv_effect_manager.h"

namespace loftwing::game {

void OrvEffectTester::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr)
    return;
  engine::Random& random = runtime().random();
  if (input->GetKeyUp(engine::Key::K)) {
    EventManager::TriggerEvent(
        OrvEffectManager::Events::EFFECT_PLAY,
        EventParam({.paramObj = &gameObject(), .paramStr = particleEffectName}));
    transform().SetPosition({random.Range(-1.0f, 1.0f), random.Range(-2.0f, 2.0f), 0.0f});
  }
  if (input->GetKeyUp(engine::Key::J)) {
    const glm::vec3 target(random.Range(-2.5f, 2.5f), random.Range(-4.0f, 4.0f), 0.0f);
    EventManager::TriggerEvent(
        OrvEffectManager::Events::EFFECT_PLAY,
        EventParam({.paramObj = &gameObject(), .paramStr = trailEffectName}));
    // The callback runs a second later, so it holds a Ref rather than a raw pointer, and its own
    // copy of the name. The stop event thus names the effect that was started, even if the field
    // has changed meanwhile.
    engine::Ref<engine::GameObject> self = &gameObject();
    const std::string name = trailEffectName;
    engine::tweens::Move(transform(), target, 1.0f).OnComplete([self, name] {
      EventManager::TriggerEvent(OrvEffectManager::Events::EFFECT_STOPPED,
                                 EventParam({.paramObj = self, .paramStr = name}));
    });
  }
}

}  // namespace loftwing::game

/*
 * Prepares a small world for effect tests: a render system that draws nothing, an event manager,
 * and three templates that build one-shot particles, looping particles and a trail line. Manager
 * turns a list of models into a running effect manager. Play and Stop do not call that manager;
 * they raise its events, so tests take the same route as the game. The manager must therefore
 * exist before an effect is played.
 */
#include "game/world/effects/effects_fixture.h"

#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/render/null_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"
#include "game/framework/events/event_manager.h"
#include "game/world/effects/orv_trail_effects.h"

namespace loftwing::testing {

using engine::ParticleSystem;

namespace {

// With loop false, a single burst of five is emitted, and its particles live 0.5 s. With loop
// true, 30 a second are added and it runs until stopped. Play on awake is off, so that the effect
// component decides when the particles start.
ParticleSystem& Particles(engine::GameObject& object, bool loop) {
  auto& particles = object.AddComponent<ParticleSystem>();
  particles.main.playOnAwake = false;
  particles.main.duration = 0.2f;
  particles.main.loop = loop;
  particles.main.startLifetime = {0.5f, 0.5f};
  particles.emission.rateOverTime = loop ? 30.0f : 0.0f;
  particles.emission.bursts = {{0.0f, 5}};
  return particles;
}

}  // namespace

EffectsFixture::EffectsFixture() {
  runtime().AddSystem<engine::RenderSystem>(
      runtime(), std::make_unique<engine::NullRenderer>(runtime().resources()));
  runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
  engine::Templates& templates = runtime().templates();
  // The builder runs for each copy asked for, so every copy has its own particle system and effect
  // component. The particles are added first, before the effect that goes with them.
  templates.Register(kPuff, [](const engine::TemplateContext& context) -> engine::GameObject& {
    engine::GameObject& object = context.runtime.CreateObject("Puff", context.parent);
    Particles(object, false);
    object.AddComponent<game::OrvParticleEffect>();
    return object;
  });
  templates.Register(kTrail, [](const engine::TemplateContext& context) -> engine::GameObject& {
    engine::GameObject& object = context.runtime.CreateObject("Trail", context.parent);
    Particles(object, true);
    object.AddComponent<game::OrvTrailEffect>();
    return object;
  });
  templates.Register(kLine, [](const engine::TemplateContext& context) -> engine::GameObject& {
    engine::GameObject& object = context.runtime.CreateObject("Line", context.parent);
    object.AddComponent<engine::TrailRenderer>().time = 0.5f;
    object.AddComponent<game::OrvTrailRend>();
    return object;
  });
}

game::OrvEffectManager& EffectsFixture::Manager(std::vector<game::OrvEffectModel> effects) {
  auto& manager = runtime().CreateObject("Effects").AddComponent<game::OrvEffectManager>();
  // The models are handed over before the first frame, in which the manager starts; the caller
  // gets it back ready for events.
  manager.effects = std::move(effects);
  RunFrames(1);
  return manager;
}

game::OrvEffectModel EffectsFixture::Model(std::string name, int copies,
                                           std::string effectTemplate) {
  game::OrvEffectModel model;
  model.EffectName = std::move(name);
  model.EffectCountInPooler = copies;
  model.effectTemplate = std::move(effectTemplate);
  return model;
}

void EffectsFixture::Play(const std::string& name, engine::GameObject* at, glm::vec3 offset) {
  // Designated initialisers have to follow the order in which the fields are declared, so object,
  // text and vector stay in this order.
  game::EventManager::TriggerEvent(
      game::OrvEffectManager::Events::EFFECT_PLAY,
      game::EventParam({.paramObj = at, .paramStr = name, .paramVec = offset}));
}

void EffectsFixture::Stop(const std::string& name, int index, engine::GameObject* followed) {
  game::EventManager::TriggerEvent(
      game::OrvEffectManager::Events::EFFECT_STOPPED,
      game::EventParam({.paramObj = followed, .paramInt = index, .paramStr = name}));
}

// Adds up the objects of the loaded scenes. The total includes the fixture's own, so compare two
// counts instead of expecting a fixed number.
std::size_t EffectsFixture::ObjectCount() {
  std::size_t count = 0;
  for (const engine::Scene* scene : runtime().scenes().loadedScenes())
    count += scene->objects().size();
  return count;
}

}  // namespace loftwing::testing

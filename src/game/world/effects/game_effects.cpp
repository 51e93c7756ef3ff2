/*
 * Builds the game's visual effects in code and sends the events that play them. Each builder
 * creates an object under the given parent and fills in its particle system or trail.
 * RegisterTemplates files the builders under the names that Pools repeats, so the effect manager
 * can copy them when it starts. Pooled effects carry an effect component on their root and are
 * played by event. The canvas sparkles and canvas confetti carry none and stay outside the pools;
 * PlayCanvasBurst restarts such particle systems directly.
 */
#include "game/world/effects/game_effects.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particle_renderer.h"
#include "game/framework/events/event_manager.h"
#include "game/world/effects/orv_effect_manager.h"
#include "game/world/effects/orv_trail_effects.h"

namespace loftwing::game {
namespace {

using engine::HexColor;
using engine::ParticleSystem;

// The pastel palette of the game's screens.
constexpr engine::Color kOrange = HexColor(0xFF8A3D);
constexpr engine::Color kBlue = HexColor(0x3DA5FF);
constexpr engine::Color kGreen = HexColor(0x4CC66B);
constexpr engine::Color kPink = HexColor(0xE84A5F);
constexpr engine::Color kGold = HexColor(0xFFC93C);
constexpr engine::Color kWhite = HexColor(0xFFFFFF);
constexpr engine::Color kDust = HexColor(0xF1E6D2);
constexpr engine::Color kDustShade = HexColor(0xD9C9AE);

// The gradient holds until 60% of a particle's life and then drops its alpha to zero, so a piece
// that lives 1 second starts to fade at 0.6 seconds. It is built on the first call and shared by
// reference afterwards.
const engine::ColorGradient& FadeOut() {
  static const engine::ColorGradient fade = {
      {0.0f, engine::Color(1.0f)}, {0.6f, engine::Color(1.0f)}, {1.0f, engine::Color(1, 1, 1, 0)}};
  return fade;
}

// A one-shot burst: parked by the effect manager once its last particle is gone.
ParticleSystem& Burst(engine::GameObject& object, int count, float duration) {
  auto& particles = object.AddComponent<ParticleSystem>();
  particles.main.duration = duration;
  // Pooled copies are switched on first and played by a separate call, so switching one on must
  // not fire the burst by itself.
  particles.main.playOnAwake = false;
  particles.emission.rateOverTime = 0.0f;
  // With the steady rate at zero, this single burst at time zero is the whole emission: `count`
  // particles per play.
  particles.emission.bursts = {{0.0f, count}};
  particles.colorOverLifetime = FadeOut();
  return particles;
}

engine::GameObject& CrashDust(const engine::TemplateContext& context) {
  engine::GameObject& object = context.runtime.CreateObject("CrashDust", context.parent);
  ParticleSystem& dust = Burst(object, 24, 0.2f);
  dust.shape.shape = ParticleSystem::EmitterShape::Cone;
  dust.shape.angle = 70.0f;
  dust.shape.radius = 0.6f;
  dust.main.startLifetime = {0.9f, 1.6f};
  dust.main.startSpeed = {1.5f, 4.0f};
  dust.main.startSize = {0.5f, 1.1f};
  dust.main.startColor = kDust;
  dust.main.startColorAlt = kDustShade;
  dust.main.drag = 2.0f;
  dust.main.gravityModifier = -0.03f;  // dust drifts up a little as it spreads
  // The size factor triples from birth to death, so a puff spreads while FadeOut thins it.
  dust.sizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 1.8f}};
  // The manager looks for an OrvBaseEffect on the copy's root and gives up the whole pool when
  // there is none, so each pooled template must add one here.
  object.AddComponent<OrvParticleEffect>();
  return object;
}

engine::GameObject& CoinSparkle(const engine::TemplateContext& context) {
  engine::GameObject& object = context.runtime.CreateObject("CoinSparkle", context.parent);
  ParticleSystem& sparkle = Burst(object, 18, 0.1f);
  sparkle.shape.shape = ParticleSystem::EmitterShape::Sphere;
  sparkle.shape.radius = 0.2f;
  sparkle.main.startLifetime = {0.35f, 0.7f};
  sparkle.main.startSpeed = {2.0f, 4.5f};
  sparkle.main.startSize = {0.15f, 0.35f};
  sparkle.main.startColor = kGold;
  sparkle.main.startColorAlt = kWhite;
  sparkle.main.drag = 3.0f;
  sparkle.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};
  object.AddComponent<OrvParticleEffect>();
  return object;
}

// The finish's confetti colours, two a system.
constexpr engine::Color kConfettiPairs[][2] = {{kOrange, kPink}, {kBlue, kGreen}, {kGold, kWhite}};

// One colour pair's burst, shot up in a cone and falling back.
struct ConfettiLook {
  int count;
  float angle;
  float radius;
  engine::FloatRange lifetime;
  engine::FloatRange speed;
  engine::FloatRange size;
  // Scales ordinary gravity: the canvas look's 120 times about 9.8 gives the roughly 1200 pixels a
  // second squared mentioned below, while the gate's 0.5 gives about 4.9 metres.
  float gravity;
  float drag;
};
// Over the gate, in metres.
constexpr ConfettiLook kGateConfetti{45,   40.0f, 4.0f, {2.6f, 3.0f}, {7.0f, 13.0f}, {0.25f, 0.45f},
                                     0.5f, 1.0f};
// Over a screen, in canvas pixels: about 1200 pixels a second squared, so that the pieces rise a
// third of the screen and rain down.
constexpr ConfettiLook kCanvasConfetti{
    40, 55.0f, 160.0f, {2.2f, 2.8f}, {900.0f, 1700.0f}, {18.0f, 32.0f}, 120.0f, 1.2f};

// Shared by the gate and the canvas; the look alone decides whether the numbers mean metres or
// pixels. `pair` is a reference to an array of exactly two colours, so another size does not
// compile. The system is left waiting for Play, as Burst sets it up.
ParticleSystem& Confetti(engine::GameObject& object, const engine::Color (&pair)[2],
                         const ConfettiLook& look) {
  ParticleSystem& confetti = Burst(object, look.count, 0.3f);
  confetti.shape.shape = ParticleSystem::EmitterShape::Cone;
  confetti.shape.angle = look.angle;
  confetti.shape.radius = look.radius;
  confetti.main.startLifetime = look.lifetime;
  confetti.main.startSpeed = look.speed;
  confetti.main.startSize = look.size;
  confetti.main.startColor = pair[0];
  confetti.main.startColorAlt = pair[1];
  confetti.main.gravityModifier = look.gravity;
  confetti.main.drag = look.drag;
  return confetti;
}

// Two colours a system: the root's burst decides when the copy is parked, the others finish with
// it (the same lifetimes) and play as the copy is switched on.
engine::GameObject& FinishConfetti(const engine::TemplateContext& context) {
  engine::GameObject& object = context.runtime.CreateObject("FinishConfetti", context.parent);
  // The bound must match the number of rows in kConfettiPairs, which is indexed below.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& holder =
        i == 0 ? object : context.runtime.CreateObject("Confetti", &object.transform());
    ParticleSystem& confetti = Confetti(holder, kConfettiPairs[i], kGateConfetti);
    // OrvBaseEffect::Play starts the system it found on the root, so the root waits for that call,
    // while the two child systems start on their own.
    confetti.main.playOnAwake = i > 0;
    // Leaves room above the 45 pieces of one burst; the three systems together throw 135.
    confetti.main.maxParticles = 60;
  }
  object.AddComponent<OrvParticleEffect>();
  return object;
}

// Has no particle system: OrvTrailRend finds the TrailRenderer on this same object and drives that
// instead.
engine::GameObject& SparkleTrail(const engine::TemplateContext& context) {
  engine::GameObject& object = context.runtime.CreateObject("SparkleTrail", context.parent);
  auto& line = object.AddComponent<engine::TrailRenderer>();
  // Also sets how long a stopped copy lingers, since OrvTrailRend waits for this duration before
  // it parks.
  line.time = 0.6f;
  line.startColor = kGold;
  line.endColor = engine::Color(kWhite.r, kWhite.g, kWhite.b, 0.0f);
  object.AddComponent<OrvTrailRend>();
  return object;
}

// Canvas sparkles, in canvas pixels.
engine::GameObject& UiSparkles(const engine::TemplateContext& context, bool trail) {
  engine::RectTransform& rect = engine::RectTransform::Create(
      context.runtime, trail ? "UiSparkleTrail" : "UiSparkleBurst", context.parent);
  engine::GameObject& object = rect.gameObject();
  auto& sparkles = object.AddComponent<ParticleSystem>();
  sparkles.main.startColor = kGold;
  sparkles.main.startColorAlt = kWhite;
  sparkles.shape.shape = ParticleSystem::EmitterShape::Sphere;
  sparkles.colorOverLifetime = FadeOut();
  // The trail emits without end: at 60 particles a second living 0.3 to 0.5 seconds, some 18 to 30
  // are alive at once. The burst throws 24 pieces for each play and is quickly slowed by its drag.
  if (trail) {
    sparkles.main.loop = true;
    sparkles.main.startLifetime = {0.3f, 0.5f};
    sparkles.main.startSpeed = {10.0f, 40.0f};
    sparkles.main.startSize = {14.0f, 26.0f};
    sparkles.emission.rateOverTime = 60.0f;
  } else {
    sparkles.main.playOnAwake = false;
    sparkles.main.startLifetime = {0.4f, 0.7f};
    sparkles.main.startSpeed = {200.0f, 420.0f};
    sparkles.main.startSize = {16.0f, 30.0f};
    sparkles.main.drag = 4.0f;
    sparkles.emission.rateOverTime = 0.0f;
    sparkles.emission.bursts = {{0.0f, 24}};
  }
  object.AddComponent<engine::UIParticleRenderer>();
  return object;
}

}  // namespace

// Must run before the effect manager starts, because the manager refuses a record whose template
// is not registered yet.
void GameEffects::RegisterTemplates(engine::Templates& templates) {
  templates.Register(kCrashDust, CrashDust);
  templates.Register(kCoinSparkle, CoinSparkle);
  templates.Register(kFinishConfetti, FinishConfetti);
  templates.Register(kSparkleTrail, SparkleTrail);
  // The lambdas fix the `trail` flag, turning the two-argument builder into the one-argument form
  // the registry takes.
  templates.Register(kUiSparkleTrail, [](const auto& context) -> engine::GameObject& {
    return UiSparkles(context, true);
  });
  templates.Register(kUiSparkleBurst, [](const auto& context) -> engine::GameObject& {
    return UiSparkles(context, false);
  });
}

std::vector<OrvEffectModel> GameEffects::Pools() {
  // One name serves as both the pool's key and the template's key, so a pool here cannot point at
  // a different template.
  auto pool = [](const char* name, int copies) {
    OrvEffectModel model;
    model.EffectName = name;
    model.EffectCountInPooler = copies;
    model.effectTemplate = name;
    return model;
  };
  // The count is how many plays of an effect can overlap: with 8 coin sparkles, the ninth play
  // takes the first copy again, even if it is still visible.
  return {pool(kCrashDust, 2), pool(kCoinSparkle, 8), pool(kFinishConfetti, 1),
          pool(kSparkleTrail, 4)};
}

OrvEffectManager& GameEffects::AddManager(engine::Scene& scene) {
  auto& manager = scene.CreateObject("OrvEffectManager").AddComponent<OrvEffectManager>();
  // The manager reads its records in Start, not in Awake, so filling them in after AddComponent is
  // early enough, provided Start has not run.
  manager.effects = Pools();
  return manager;
}

engine::GameObject& BuildCanvasConfetti(engine::Runtime& runtime, engine::Transform& parent) {
  engine::GameObject& holder =
      engine::RectTransform::Create(runtime, "CanvasConfetti", &parent).gameObject();
  for (const auto& pair : kConfettiPairs) {
    engine::RectTransform& rect =
        engine::RectTransform::Create(runtime, "Confetti", &holder.transform());
    Confetti(rect.gameObject(), pair, kCanvasConfetti);
    // The confetti covers the screen, so it must not catch pointer input meant for the controls
    // beneath it.
    rect.gameObject().AddComponent<engine::UIParticleRenderer>().raycastTarget = false;
  }
  return holder;
}

void PlayCanvasBurst(engine::GameObject& effect) {
  std::vector<ParticleSystem*> systems;
  effect.GetComponentsInChildren(systems, true);
  for (ParticleSystem* system : systems) {
    // Pieces left from an earlier burst are dropped first, so a replay in mid-flight does not mix
    // two bursts.
    system->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    system->Play();
  }
}

// The object travels in the event as well as the offset, which lets trail effects follow it. The
// offset counts for the starting place only; a following trail then takes the object's own
// position.
void PlayEffect(const char* effectName, engine::GameObject& at, const glm::vec3& offset) {
  EventManager::TriggerEvent(
      OrvEffectManager::Events::EFFECT_PLAY,
      EventParam({.paramObj = &at, .paramStr = effectName, .paramVec = offset}));
}

// With no object in the event, the manager adds the vector to a zero origin, so (3, 0, 7) is used
// as the world position itself. A trail effect played this way has nothing to follow and begins
// fading at its first update.
void PlayEffectAt(const char* effectName, const glm::vec3& position) {
  EventManager::TriggerEvent(OrvEffectManager::Events::EFFECT_PLAY,
                             EventParam({.paramStr = effectName, .paramVec = position}));
}

}  // namespace loftwing::game

/*
 * Builds the bomb, the flame and the explosion in code: each builder creates a root under the
 * context's parent, fits it with mesh pieces and particle systems and, for the two hazards, adds
 * the component that makes it act. RegisterHazardTemplates ties the builders to names. The hazards
 * refer to templates by name too: a bomb names the explosion it leaves, and a flame names itself
 * for the copies it puts on burning objects.
 */
#include "game/world/hazards/hazard_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/tween/transform_tweens.h"
#include "game/world/course/course_placements.h"
#include "game/world/hazards/bomb.h"
#include "game/world/hazards/heat_source.h"

namespace loftwing::game {
namespace {

using engine::GameObject;
using engine::HexColor;
using engine::ParticleSystem;
using engine::TemplateContext;

constexpr engine::Color kBombShell = HexColor(0x2F3A48);
constexpr engine::Color kBombCap = HexColor(0x5B6770);
constexpr engine::Color kFuse = HexColor(0xC9A46B);
constexpr engine::Color kFlameRed = HexColor(0xE84A5F);
constexpr engine::Color kFlameOrange = HexColor(0xFF8A3D);
constexpr engine::Color kFlameGold = HexColor(0xFFC93C);
constexpr engine::Color kFlameCore = HexColor(0xFFF3C4);
constexpr engine::Color kSmoke = HexColor(0x8A939C);
constexpr float kBombRadius = 0.9f;
// The trigger reaches a little past the shell, as the coins' do.
constexpr float kBombReach = 1.3f;
// Serves both as the flame's trigger radius and as the reach of its look round when lit, so that
// both cover the same sphere.
constexpr float kFlameReach = 1.2f;

// Fire shows its own colour, unlit, and casts no shadow.
engine::Material Glowing(engine::Color color, float glow, bool lit = true) {
  engine::Material material;
  material.color = color;
  // The glow scales the colour into emitted light: 0, as for the cap and the fuse, leaves a plain
  // coloured material, while 0.9 on the spark emits nearly its full colour.
  material.emissive = glm::vec3(color.r, color.g, color.b) * glow;
  material.lit = lit;
  return material;
}

// Needs a piece that carries a MeshRenderer, as those made by Piece do.
void Unshadowed(GameObject& piece) {
  piece.GetComponent<engine::MeshRenderer>()->castShadows = false;
}

GameObject& Piece(const TemplateContext& context, GameObject& parent, const char* name,
                  engine::MeshPtr mesh, const engine::Material& material, glm::vec3 position) {
  GameObject& piece = context.scene.CreateObject(name, &parent.transform());
  // Local to the parent, so a piece keeps its place when the root is moved, turned or scaled.
  piece.transform().SetLocalPosition(position);
  piece.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
  return piece;
}

ParticleSystem& Embers(GameObject& object, engine::Color from, engine::Color to, float rate) {
  auto& embers = object.AddComponent<ParticleSystem>();
  embers.main.loop = true;
  embers.main.startLifetime = {0.4f, 0.8f};
  embers.main.startSpeed = {0.6f, 1.4f};
  embers.main.startSize = {0.08f, 0.16f};
  embers.main.startColor = from;
  embers.main.startColorAlt = to;
  // Below zero, so the sparks drift upwards instead of falling.
  embers.main.gravityModifier = -0.15f;
  embers.emission.rateOverTime = rate;
  embers.shape.shape = ParticleSystem::EmitterShape::Cone;
  embers.shape.angle = 20.0f;
  embers.shape.radius = 0.1f;
  // Pairs of life fraction and size factor: a spark shrinks from full size to nothing, so it
  // doesn't vanish abruptly.
  embers.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
  return embers;
}

// A hazard's root: a trigger sphere of `reach`, which is what the glider or a burning object
// touches.
GameObject& Hazard(const TemplateContext& context, const char* name, float reach) {
  GameObject& hazard = context.scene.CreateObject(name, context.parent);
  auto& sphere = hazard.AddComponent<engine::SphereCollider>();
  sphere.setRadius(reach);
  // A trigger reports a touch without blocking, so the glider isn't stopped by the sphere; Bomb
  // and HeatSource hear of it through OnTriggerEnter.
  sphere.setIsTrigger(true);
  return hazard;
}

GameObject& BuildBomb(const TemplateContext& context, const HazardSettings& settings) {
  GameObject& bomb = Hazard(context, "Bomb", kBombReach);
  engine::Material shell;
  shell.color = kBombShell;
  Piece(context, bomb, "Shell", engine::MakeSphere(kBombRadius, 1), shell, {});
  Piece(context, bomb, "Cap", engine::MakeCylinder(0.3f, 0.25f, 8), Glowing(kBombCap, 0.0f),
        {0.0f, kBombRadius * 0.95f, 0.0f});
  GameObject& fuse = Piece(context, bomb, "Fuse", engine::MakeCylinder(0.07f, 0.5f, 6),
                           Glowing(kFuse, 0.0f), {0.12f, kBombRadius + 0.3f, 0.0f});
  // Tips the top of the fuse towards +x, where the spark sits at x 0.22, y 1.46. Half the fuse's
  // length, 0.25, at 20 degrees takes its end to about x 0.12 + 0.09 = 0.21 and y 1.2 + 0.23 =
  // 1.43, so a change to the angle or length means moving the spark too.
  fuse.transform().SetLocalEulerAngles({0.0f, 0.0f, -20.0f});
  GameObject& spark = Piece(context, bomb, "Spark", engine::MakeSphere(0.12f, 1),
                            Glowing(kFlameGold, 0.9f, false), {0.22f, kBombRadius + 0.56f, 0.0f});
  Embers(spark, kFlameGold, kFlameOrange, 14.0f);

  auto& blast = bomb.AddComponent<Bomb>();
  // The same mask serves both uses, so the layers that set the bomb off are also the ones its
  // blast reaches.
  blast.detonateMask = settings.gliderMask;
  blast.damageTriggerMask = settings.gliderMask;
  blast.explosionRadius = settings.explosionRadius;
  blast.explosionForce = settings.explosionForce;
  blast.damage = settings.damage;
  // Only the name is kept and the bomb looks it up when it goes off, so the explosion may be
  // registered after the bomb.
  blast.explosionParticleTemplate = kExplosionTemplate;
  // The effect is drawn for a radius of one and scaled by the blast's; a bit under the full
  // radius looks right, the edge of a blast being thin air.
  blast.explosionScaleMultiplier = 0.6f;
  return bomb;
}

GameObject& BuildFlame(const TemplateContext& context, const HazardSettings& settings) {
  GameObject& flame = Hazard(context, "Flame", kFlameReach);
  // Cones one inside the other, each narrower and taller than the last so that its tip rises out
  // of the one around it, warmer towards the middle and set a little apart like tongues.
  struct Tongue {
    engine::Color color;
    float radius, height, side, lean, glow;
  };
  // Red, orange and gold step up in height, 1.0, 1.4 and 1.75, while the pale core stands 1.3 and
  // ends below the gold tip.
  const Tongue tongues[] = {{kFlameRed, 0.6f, 1.0f, 0.0f, 0.0f, 0.35f},
                            {kFlameOrange, 0.45f, 1.4f, 0.12f, 6.0f, 0.5f},
                            {kFlameGold, 0.3f, 1.75f, -0.1f, -8.0f, 0.7f},
                            {kFlameCore, 0.16f, 1.3f, 0.05f, 0.0f, 0.9f}};
  for (const Tongue& tongue : tongues) {
    // Raised by half its height, 0.875 for the 1.75 cone, so that cones of different heights stand
    // on about the same level.
    GameObject& cone =
        Piece(context, flame, "Tongue", engine::MakeCone(tongue.radius, tongue.height, 7),
              Glowing(tongue.color, tongue.glow, false), {tongue.side, tongue.height * 0.5f, 0.0f});
    cone.transform().SetLocalEulerAngles({0.0f, 0.0f, tongue.lean});
    Unshadowed(cone);
  }
  GameObject& sparks = context.scene.CreateObject("Embers", &flame.transform());
  sparks.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  Embers(sparks, kFlameGold, kFlameRed, 10.0f);

  auto& heat = flame.AddComponent<HeatSource>();
  heat.heat = settings.flameHeat;
  // The flame names its own template, so an object without a fire of its own gets another flame
  // that can light others in turn.
  heat.copyTemplate = kFlameTemplate;
  heat.reach = kFlameReach;
  return flame;
}

// A blast of radius one: a flash that swells and shrinks, a fireball of sparks and a puff of
// smoke. The bomb scales the copy to its own radius.
GameObject& BuildExplosion(const TemplateContext& context) {
  GameObject& explosion = context.scene.CreateObject("Explosion", context.parent);
  auto& fire = explosion.AddComponent<ParticleSystem>();
  fire.main.duration = 0.15f;
  fire.main.startLifetime = {0.4f, 0.8f};
  fire.main.startSpeed = {5.0f, 11.0f};
  fire.main.startSize = {0.5f, 1.1f};
  fire.main.startColor = kFlameGold;
  fire.main.startColorAlt = kFlameOrange;
  fire.main.drag = 4.0f;
  // No steady stream: all 40 particles come from the single burst at time 0.
  fire.emission.rateOverTime = 0.0f;
  fire.emission.bursts = {{0.0f, 40}};
  fire.shape.shape = ParticleSystem::EmitterShape::Sphere;
  fire.shape.radius = 0.4f;
  fire.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};

  // An object of its own, since smoke needs other particle settings than the fire on the root; as
  // a child it still follows the root's scale.
  GameObject& puff = context.scene.CreateObject("Smoke", &explosion.transform());
  auto& smoke = puff.AddComponent<ParticleSystem>();
  smoke.main.duration = 0.2f;
  smoke.main.startLifetime = {1.0f, 1.6f};
  smoke.main.startSpeed = {1.5f, 4.0f};
  smoke.main.startSize = {0.9f, 1.6f};
  smoke.main.startColor = kSmoke;
  smoke.main.startColorAlt = engine::HexColor(0xC9CED3);
  smoke.main.drag = 2.0f;
  smoke.main.gravityModifier = -0.05f;
  smoke.emission.rateOverTime = 0.0f;
  // Starts 0.05 seconds in, so the flash and the sparks show first.
  smoke.emission.bursts = {{0.05f, 16}};
  smoke.shape.shape = ParticleSystem::EmitterShape::Sphere;
  smoke.shape.radius = 0.6f;
  smoke.sizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 1.5f}};
  // Opaque for the first half of its life, then fading to clear while it still grows, so the smoke
  // thins out instead of popping away.
  smoke.colorOverLifetime = {
      {0.0f, engine::Color(1.0f)}, {0.5f, engine::Color(1.0f)}, {1.0f, engine::Color(1, 1, 1, 0)}};

  GameObject& flash = Piece(context, explosion, "Flash", engine::MakeSphere(1.0f, 1),
                            Glowing(kFlameCore, 1.0f, false), {});
  Unshadowed(flash);
  // Swells from 0.3 to 1 in 0.12 seconds, then shrinks to 0 in 0.25, so the flash is over after
  // about 0.37 seconds.
  flash.transform().SetLocalScale(glm::vec3(0.3f));
  engine::tweens::Scale(flash.transform(), 1.0f, 0.12f)
      .SetEase(engine::Ease::OutSine)
      .OnComplete([&flash] {
        // Started from the completion callback so that the two tweens never pull on the scale at
        // once. The capture refers to the scene object itself, which outlasts this function.
        engine::tweens::Scale(flash.transform(), 0.0f, 0.25f).SetEase(engine::Ease::InSine);
      });
  return explosion;
}

}  // namespace

void RegisterHazardTemplates(engine::Templates& templates, const HazardSettings& settings) {
  // The settings are captured by copy, as the builder runs long after the caller's reference may
  // have gone; later changes to the caller's settings don't reach the templates.
  templates.Register(kBombTemplate, [settings](const TemplateContext& context) -> GameObject& {
    return BuildBomb(context, settings);
  });
  templates.Register(kFlameTemplate, [settings](const TemplateContext& context) -> GameObject& {
    return BuildFlame(context, settings);
  });
  templates.Register(kExplosionTemplate, BuildExplosion);
}

}  // namespace loftwing::game

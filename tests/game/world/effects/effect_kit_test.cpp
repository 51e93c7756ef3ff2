/*
 * Runs the game's effects on the headless runtime and checks them by frame counts, active flags,
 * positions and particle counts. Two tests use players that make a fixed set of copies in their
 * first frame and reuse them. Another contrasts effects that remove themselves with splats that
 * stay, and the last plays confetti through the shared effect manager. Templates have to be
 * registered, and the managers' fields set, before the frame in which the copies are made.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/world/course/finish_line.h"
#include "game/world/effects/base_effect.h"
#include "game/world/effects/effect_controller.h"
#include "game/world/effects/effect_manager.h"
#include "game/world/effects/effects_fixture.h"
#include "game/world/effects/game_effects.h"
#include "game/world/effects/spawned_effect.h"
#include "game/world/effects/splat_particle.h"
#include "game/world/effects/splat_sprite.h"

namespace loftwing::testing {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

// The base fixture's constructor runs first and provides the render system and the event manager;
// the game's own templates are then added beside the fixture's.
class EffectKitTest : public EffectsFixture {
 protected:
  EffectKitTest() { game::GameEffects::RegisterTemplates(runtime().templates()); }
};

TEST_F(EffectKitTest, TheUiTrailUsesNoMoreStartPointsThanItHasCopies) {
  engine::Canvas& canvas = engine::Canvas::Create(runtime(), "Canvas");
  auto& button = engine::RectTransform::Create(runtime(), "Todo", &canvas.transform());
  auto& bar = engine::RectTransform::Create(runtime(), "Bar", &canvas.transform());
  button.SetAnchoredPosition({0.0f, 400.0f});
  bar.SetAnchoredPosition({0.0f, 380.0f});
  auto& manager = runtime().CreateObject("UiEffects").AddComponent<game::EffectManager>();
  manager.effectCount = 3;
  manager.trailEffect = game::GameEffects::kUiSparkleTrail;
  manager.explosionEffect = game::GameEffects::kUiSparkleBurst;
  manager.UICanvas = &canvas.gameObject();
  RunFrames(1);
  ASSERT_EQ(manager.trailEffects().size(), 3u);
  for (const auto& trail : manager.trailEffects())
    EXPECT_FALSE(trail->activeSelf());
  manager.SetButton(button.gameObject(), bar.gameObject());
  const glm::vec3 barAt = bar.position();
  std::vector<glm::vec3> points;
  // Five start points, 150 apart and 600 below the bar, meet only three copies. The two points
  // left over must be dropped instead of reaching past the end of the copies.
  for (int i = 0; i < 5; ++i)
    points.push_back(barAt + glm::vec3(-300.0f + 150.0f * i, -600.0f, 0.0f));
  manager.DecorationCompletedTrailMovement(points);
  RunFrames(30);
  for (const auto& trail : manager.trailEffects()) {
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_GT(trail->GetComponent<ParticleSystem>()->particleCount(), 0);
  }
  RunFrames(32);  // the flight is over: every trail sits on the bar, the burst has gone off
  for (const auto& trail : manager.trailEffects())
    EXPECT_NEAR(glm::distance(trail->transform().position(), barAt), 0.0f, 0.5f);
  EXPECT_GT(manager.explosionEffects()[0]->GetComponent<ParticleSystem>()->particleCount(), 0);
  // By now 94 frames have passed since the flight began. The trails must be switched off and back
  // at the origin, ready for another flight, and the button back at its normal size.
  RunFrames(32);
  for (const auto& trail : manager.trailEffects()) {
    EXPECT_FALSE(trail->activeSelf());
    EXPECT_EQ(trail->transform().position(), glm::vec3(0.0f));
  }
  EXPECT_EQ(button.localScale(), glm::vec3(1.0f));
}

TEST_F(EffectKitTest, TheTrailPlayerUsesItsCopiesInTurn) {
  runtime().templates().Register(
      "Spark", [](const engine::TemplateContext& context) -> GameObject& {
        GameObject& object = context.runtime.CreateObject("Spark", context.parent);
        object.AddComponent<ParticleSystem>();
        object.AddComponent<game::BaseEffect>();
        return object;
      });
  GameObject& start = runtime().CreateObject("start");
  start.transform().SetPosition({0.0f, 1.0f, 0.0f});
  auto& player = runtime().CreateObject("player").AddComponent<game::EffectController>();
  player.moveCountContainer = &start;
  player.effect = "Spark";
  player.effectCount = 3;
  RunFrames(1);
  ASSERT_EQ(player.effects().size(), 3u);
  std::vector<game::BaseEffect*> played;
  for (int i = 0; i < 4; ++i) {
    // The copy about to be used is noted before the call, because PlayTrailEffect moves the index
    // on. With three copies the index goes 0, 1, 2 and back to 0, so the fourth play takes the
    // first copy again.
    played.push_back(player.effects()[static_cast<std::size_t>(player.effectIndex())].get());
    player.PlayTrailEffect({4.0f, 1.0f, 0.0f}, 0.25f);
  }
  EXPECT_EQ(played[3], played[0]);
  EXPECT_NE(played[1], played[0]);
  EXPECT_NE(played[2], played[1]);
  // 20 frames are 0.33 s, longer than the 0.25 s flight. The first copy was started twice and must
  // still end exactly on the target, and it stays active there.
  RunFrames(20);
  EXPECT_EQ(played[0]->transform().position(), glm::vec3(4.0f, 1.0f, 0.0f));
  EXPECT_TRUE(played[0]->gameObject().activeSelf());
}

TEST_F(EffectKitTest, SpawnedEffectsGoWhenTheyEndAndSplatsStay) {
  GameObject& floor = runtime().CreateObject("floor");
  floor.AddComponent<engine::BoxCollider>().setSize({20.0f, 1.0f, 20.0f});
  // The box is 1 high and centred at -0.5, so its top is at y = 0. The height checks on the splats
  // rely on that.
  floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
  // Counted with the floor already in place, so the differences below are the effects alone: one
  // object for each of the 20 spawned, and none left after 62 frames.
  const std::size_t before = ObjectCount();
  for (int i = 0; i < 20; ++i)
    game::SpawnEffect(runtime(), game::GameEffects::kCoinSparkle, {0.0f, 1.0f, 0.0f});
  RunFrames(2);
  EXPECT_EQ(ObjectCount(), before + 20);
  RunFrames(60);
  EXPECT_EQ(ObjectCount(), before);

  runtime().templates().Register(
      "Splat", [](const engine::TemplateContext& context) -> GameObject& {
        GameObject& object = context.runtime.CreateObject("Splat", context.parent);
        object.AddComponent<engine::MeshRenderer>(engine::MakePlane(1.0f, 1.0f),
                                                  engine::Material{});
        auto& sprite = object.AddComponent<game::SplatSprite>();
        sprite.sprites = {engine::MakePlane(1.0f, 1.0f)};
        return object;
      });
  GameObject& gun = runtime().CreateObject("paint");
  gun.transform().SetPosition({0.0f, 2.0f, 0.0f});
  // Half a turn about x points the gun's own up axis down at the floor.
  gun.transform().SetEulerAngles({180.0f, 0.0f, 0.0f});
  auto& paint = gun.AddComponent<ParticleSystem>();
  paint.main.duration = 0.2f;
  paint.main.startSpeed = {6.0f, 6.0f};
  paint.main.startLifetime = {2.0f, 2.0f};
  // With no steady rate, the single burst is the one source of paint: four particles, so four
  // splats. At speed 6 the 2 down to the floor takes about a third of a second, well inside the 60
  // frames run and the lifetime of 2 s.
  paint.emission.rateOverTime = 0.0f;
  paint.emission.bursts = {{0.0f, 4}};
  auto& splats = gun.AddComponent<game::SplatParticle>();
  splats.splatParticles = &paint;
  splats.splatTemplate = "Splat";
  const engine::Color red = engine::HexColor(0xE84A5F);
  splats.setColors({red, red});
  RunFrames(60);
  std::vector<game::SplatSprite*> made;
  gun.GetComponentsInChildren(made);
  ASSERT_EQ(made.size(), 4u);
  // The layer number drops by one for each splat. The four take 0, -1, -2 and -3, and -4 is left
  // for the next.
  EXPECT_EQ(splats.numberOfLayer(), -4);
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->sortingOrder, -static_cast<int>(i));
    EXPECT_EQ(made[i]->spriteRenderer()->material.color, red);
    EXPECT_GT(made[i]->transform().position().y, 0.0f);
  }
  // Laid on one spot, a later splat lies beneath an earlier one.
  made[1]->Initialise({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  made[2]->Initialise({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  // Both were laid at the same point and normal, so the gap between them comes from their layers
  // alone. The lower one must still clear the floor, or it would be hidden in it.
  EXPECT_GT(made[1]->transform().position().y, made[2]->transform().position().y);
  EXPECT_GT(made[2]->transform().position().y, 0.0f);
  // Three seconds have now passed in total, more than the paint's lifetime of 2 s, so the splats
  // must outlive the particles that made them.
  RunFrames(120);
  made.clear();
  gun.GetComponentsInChildren(made);
  EXPECT_EQ(made.size(), 4u);
}

TEST_F(EffectKitTest, ConfettiGoesUpAtTheFootOfTheFinishGate) {
  game::GameEffects::AddManager(*runtime().scenes().activeScene());
  GameObject& gate = runtime().CreateObject("FinishGate");
  gate.transform().SetPosition({0.0f, 0.0f, 250.0f});
  GameObject& trigger = runtime().CreateObject("FinishTrigger", &gate.transform());
  // The trigger hangs 20 above its parent. Confetti placed at the trigger would appear in mid-air
  // at y = 20, so the check below wants the gate's own position, y = 0.
  trigger.transform().SetLocalPosition({0.0f, 20.0f, 0.0f});
  RunFrames(1);
  game::PlayFinishConfetti(trigger);
  game::OrvEffectManager* manager = game::OrvEffectManager::Instance();
  ASSERT_NE(manager, nullptr);
  game::OrvBaseEffect* confetti = manager->PoolOf(game::GameEffects::kFinishConfetti).front();
  EXPECT_TRUE(confetti->gameObject().activeSelf());
  EXPECT_EQ(confetti->transform().position(), glm::vec3(0.0f, 0.0f, 250.0f));
  RunFrames(10);
  EXPECT_GT(confetti->system()->particleCount(), 0);
}

}  // namespace
}  // namespace loftwing::testing

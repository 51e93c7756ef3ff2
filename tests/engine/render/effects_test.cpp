/*
 * Runs particle systems and trails in a headless runtime and checks their counts, states,
 * callbacks and the vertices they hand to the renderer. The fixture sets up rendering and a main
 * camera first, then tests configure an effect before its first frame and advance by frames of
 * 1/60 s. Most expectations are counts of frames set against lifetimes, so changing a duration
 * means working the frame numbers out again.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/null_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"
#include "support/headless_test.h"

namespace loftwing::engine {
namespace {

class EffectsTest : public testing::HeadlessTest {
 protected:
  EffectsTest()
      : render_(runtime().AddSystem<RenderSystem>(
            runtime(), std::make_unique<NullRenderer>(runtime().resources()))) {
    GameObject& eye = runtime().CreateObject("Main Camera");
    eye.setTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 2, -10});
  }

  // One burst at time zero and no steady rate make the particle count exact. A lifetime range with
  // equal ends gives all particles the same life; the system itself emits for 0.5 s.
  ParticleSystem& Puff(int burst, FloatRange lifetime) {
    GameObject& object = runtime().CreateObject("puff");
    auto& puff = object.AddComponent<ParticleSystem>();
    puff.main.duration = 0.5f;
    puff.main.startLifetime = lifetime;
    puff.emission.rateOverTime = 0.0f;
    puff.emission.bursts = {{0.0f, burst}};
    return puff;
  }

  RenderSystem& render_;
};

TEST_F(EffectsTest, BurstEmitsThenStopsOnceTheLastParticleIsGone) {
  ParticleSystem& puff = Puff(12, {0.5f, 1.0f});
  int stopped = 0;
  puff.main.stopAction = ParticleSystem::StopAction::Callback;
  puff.onStopped = [&] { ++stopped; };
  RunFrames(1);
  EXPECT_EQ(puff.particleCount(), 12);
  EXPECT_TRUE(puff.isPlaying());
  RunFrames(36);  // 0.6 s: emission is over, some particles still live
  EXPECT_FALSE(puff.isEmitting());
  EXPECT_TRUE(puff.isPlaying());
  EXPECT_EQ(stopped, 0);
  // 67 frames in all are about 1.12 s, past the longest life of 1 s. The callback waits for the
  // last particle, not for the end of emission.
  RunFrames(30);
  EXPECT_EQ(puff.particleCount(), 0);
  EXPECT_FALSE(puff.isPlaying());
  EXPECT_EQ(stopped, 1);
  RunFrames(10);
  EXPECT_EQ(stopped, 1);
}

TEST_F(EffectsTest, StopActionsDisableOrDestroyTheObject) {
  ParticleSystem& disabled = Puff(3, {0.1f, 0.1f});
  disabled.main.stopAction = ParticleSystem::StopAction::Disable;
  ParticleSystem& destroyed = Puff(3, {0.1f, 0.1f});
  destroyed.main.stopAction = ParticleSystem::StopAction::Destroy;
  // The destroyed object can only be asked about through a Ref, since a plain reference would
  // dangle. The disabled one still exists, so a plain reference will do.
  Ref<GameObject> destroyedObject(&destroyed.gameObject());
  GameObject& disabledObject = disabled.gameObject();
  RunFrames(60);
  EXPECT_FALSE(disabledObject.activeSelf());
  EXPECT_FALSE(destroyedObject.alive());
}

TEST_F(EffectsTest, LoopingEmitsEveryCycleUntilStoppedAndClearEndsAtOnce) {
  // Particles that live 10 s cannot die during the test, so the count adds up the bursts: 5 + 5 =
  // 10.
  ParticleSystem& fountain = Puff(5, {10.0f, 10.0f});
  fountain.main.loop = true;
  RunFrames(31);  // bursts at 0 and 0.5 s
  EXPECT_EQ(fountain.particleCount(), 10);
  int stopped = 0;
  fountain.main.stopAction = ParticleSystem::StopAction::Callback;
  fountain.onStopped = [&] { ++stopped; };
  fountain.Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(fountain.particleCount(), 0);
  // Clearing leaves nothing to wait for, so the callback comes within the Stop call, with no frame
  // in between. The further second would hold new bursts if the loop were still running.
  EXPECT_EQ(stopped, 1);
  RunFrames(60);
  EXPECT_EQ(fountain.particleCount(), 0);
}

TEST_F(EffectsTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleSystem& puff = Puff(1, {1.0f, 1.0f});
  puff.main.startSpeed = {0.0f, 0.0f};
  puff.main.startSize = {2.0f, 2.0f};
  // Halfway from opaque white to clear red, green and alpha are both 0.5. The size is the starting
  // 2 times 0.5, so a side of the quad measures 1.
  puff.colorOverLifetime = {{0.0f, Color(1, 1, 1, 1)}, {1.0f, Color(1, 0, 0, 0)}};
  puff.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
  RunFrames(31);  // half of its life (the burst came on frame 1)
  const auto& effects = render_.lastFrame().effects;
  // One particle is one quad, drawn as two triangles of three vertices.
  ASSERT_EQ(effects.size(), 6u);
  const Color color = UnpackColor(effects[0].color);
  EXPECT_NEAR(color.g, 0.5f, 0.02f);
  EXPECT_NEAR(color.a, 0.5f, 0.02f);
  EXPECT_NEAR(glm::distance(effects[0].position, effects[1].position), 1.0f, 0.05f);
}

TEST_F(EffectsTest, PausedSystemsHoldStill) {
  ParticleSystem& puff = Puff(4, {0.2f, 0.2f});
  RunFrames(1);
  puff.Pause();
  // A full second is five times the particles' life, so only the pause can keep them alive.
  RunFrames(60);
  EXPECT_EQ(puff.particleCount(), 4);
  puff.Play();
  RunFrames(60);
  EXPECT_EQ(puff.particleCount(), 0);
}

TEST_F(EffectsTest, TrailFollowsItsObjectAndFadesOutAfterItsTime) {
  GameObject& object = runtime().CreateObject("trail");
  auto& trail = object.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;
  for (int i = 0; i < 20; ++i) {
    // Each move of 0.5 m exceeds the minimum distance of 0.1, so every frame adds a point. Twenty
    // frames are 0.33 s, less than the trail's 0.5 s, so none has faded yet.
    object.transform().SetPosition({0, 1, 0.5f * static_cast<float>(i)});
    RunFrames(1);
  }
  EXPECT_GE(trail.positionCount(), 20);
  EXPECT_FALSE(render_.lastFrame().effects.empty());
  trail.emitting = false;
  // Forty frames are 0.67 s, longer than the last point's 0.5 s.
  RunFrames(40);
  EXPECT_EQ(trail.positionCount(), 0);
  EXPECT_TRUE(render_.lastFrame().effects.empty());
}

TEST_F(EffectsTest, CollidingParticlesReportWhereTheyHitAndDie) {
  GameObject& floor = runtime().CreateObject("floor");
  floor.AddComponent<BoxCollider>().setSize({10.0f, 1.0f, 10.0f});
  // The box is 1 m high, so its top lies at y = 0, where the hits are expected.
  floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
  ParticleSystem& paint = Puff(6, {3.0f, 3.0f});
  paint.transform().SetPosition({0.0f, 1.0f, 0.0f});
  paint.shape.shape = ParticleSystem::EmitterShape::Cone;
  paint.shape.angle = 0.0f;
  paint.transform().SetEulerAngles({180.0f, 0.0f, 0.0f});  // pointing down
  // At 4 m/s the 1 m drop takes about 0.25 s, well within the 40 frames. The particles live 3 s,
  // so an empty system at the end means the hits killed them.
  paint.main.startSpeed = {4.0f, 4.0f};
  paint.collision.enabled = true;
  std::vector<ParticleCollisionEvent> hits;
  // Gathers the events of all frames, since a call brings only those of its own frame.
  paint.onParticleCollision = [&](const std::vector<ParticleCollisionEvent>& frame) {
    hits.insert(hits.end(), frame.begin(), frame.end());
  };
  RunFrames(40);
  ASSERT_EQ(hits.size(), 6u);
  for (const ParticleCollisionEvent& hit : hits) {
    EXPECT_NEAR(hit.intersection.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_LT(hit.velocity.y, 0.0f);
    EXPECT_EQ(hit.other.get(), &floor);
  }
  EXPECT_EQ(paint.particleCount(), 0);
  // The list goes in holding one default event, so the zero returned is not just the size it came
  // with.
  std::vector<ParticleCollisionEvent> last{{}};
  EXPECT_EQ(paint.GetCollisionEvents(last), 0);  // the last frame had none
}

}  // namespace
}  // namespace loftwing::engine

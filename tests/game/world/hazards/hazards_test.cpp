/*
 * Flies bodies into bombs and sets flames beside crates, then checks the events, velocities,
 * object counts and camera after a number of fixed frames. The fixture's constructor sets up the
 * bus, the camera, the hazard templates and the event log; Place, Fly and Crate then fill the
 * scene. Start distances go with the frame counts: at 20 m/s and 60 frames a second a glider
 * covers a third of a metre a frame. Fly runs a frame of its own, so whatever was placed before it
 * is already live when it returns.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/events/event_manager.h"
#include "game/world/course/course_placements.h"
#include "game/world/effects/camera_shake.h"
#include "game/world/hazards/bomb.h"
#include "game/world/hazards/flammable.h"
#include "game/world/hazards/hazard_templates.h"
#include "game/world/hazards/heat_source.h"
#include "support/event_log.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using game::Bomb;
using game::Flammable;

// The templates' glider mask holds this layer alone, so a body on kOtherLayer can touch a bomb
// without setting it off.
constexpr int kPlayerLayer = 8;
constexpr int kOtherLayer = 3;
constexpr float kRadius = 6.0f;
constexpr float kForce = 12.0f;
// A push is an impulse, so the body's velocity changes by impulse / kMass: the full 12 would add 6
// m/s.
constexpr float kMass = 2.0f;

// The course's hazards from their real templates, an event bus and a main camera to shake.
class HazardsTest : public HeadlessTest {
 protected:
  HazardsTest() {
    runtime().CreateObject("EventManager").AddComponent<game::EventManager>();
    engine::GameObject& view = runtime().CreateObject("Camera");
    view.setTag(engine::Camera::kMainCameraTag);
    view.transform().SetPosition({0.0f, 4.0f, -10.0f});
    camera = &view.AddComponent<engine::Camera>();
    game::RegisterHazardTemplates(runtime().templates(),
                                  {.gliderMask = engine::LayerBit(kPlayerLayer),
                                   .explosionRadius = kRadius,
                                   .explosionForce = kForce});
    // The bus object made above has to exist by now, because Attach subscribes at once.
    events = &EventLog::Attach(
        runtime(), {Bomb::BOMB_EVENTS::BOMB_EXPLODED, Bomb::BOMB_EVENTS::BOMB_EXPLODED_NEARBY,
                    Flammable::ON_BURNING});
  }

  engine::GameObject& Place(const char* templateName, glm::vec3 at) {
    engine::GameObject* object = runtime().templates().Instantiate(templateName);
    object->transform().SetPosition(at);
    return *object;
  }

  // A glider stand-in: one body of three colliders on `layer`, as a glider's parts are, flying
  // along +z without gravity.
  engine::Rigidbody& Fly(glm::vec3 from, float speed, int layer = kPlayerLayer) {
    engine::GameObject& glider = runtime().CreateObject("Glider");
    glider.setLayer(layer);
    glider.transform().SetPosition(from);
    // Each piece is 0.6 wide, so they span -1.1 to -0.5, -0.3 to 0.3 and 0.5 to 1.1: three
    // separate colliders that can each touch the same bomb.
    for (const float offset : {-0.8f, 0.0f, 0.8f}) {
      engine::GameObject& piece = runtime().CreateObject("Piece", &glider.transform());
      piece.setLayer(layer);
      piece.transform().SetLocalPosition({offset, 0.0f, 0.0f});
      piece.AddComponent<engine::BoxCollider>().setSize({0.6f, 0.3f, 1.0f});
    }
    auto& body = glider.AddComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    body.setMass(kMass);
    // The body is still at rest during this frame, so it sets off from `from` when the caller's
    // own frames begin.
    RunFrames(1);
    body.setVelocity({0.0f, 0.0f, speed});
    return body;
  }

  // Without a Rigidbody the crate stays where it is put; a test that wants it to fall adds one.
  Flammable& Crate(glm::vec3 at, float requiredHeat) {
    engine::GameObject& crate = runtime().CreateObject("Crate");
    crate.transform().SetPosition(at);
    crate.AddComponent<engine::BoxCollider>().setSize(glm::vec3(1.0f));
    auto& flammable = crate.AddComponent<Flammable>();
    flammable.requiredHeat = requiredHeat;
    return flammable;
  }

  // Objects already asked to be destroyed are left out, so a bomb that has gone off counts as gone
  // even while the scene still lists it. Children are counted too, which the fire test needs for
  // the flames under its crates.
  int Count(const std::string& name) {
    int count = 0;
    for (const auto& object : runtime().scenes().activeScene()->objects()) {
      if (object->name() == name && !object->destroyRequested())
        ++count;
    }
    return count;
  }

  // The fixture adds no CameraShake itself, so this is null until a blast has put one on the
  // camera; tests assert that before they use it.
  game::CameraShake* shake() const {
    return camera->gameObject().GetComponent<game::CameraShake>();
  }

  engine::Camera* camera = nullptr;
  EventLog* events = nullptr;
};

// The push is force * (1 - distance / radius): at 1.5 of 6 a quarter is lost and 12 becomes 9.
// Beyond the radius it stays at 0, where the bare formula would give -6 at 9 and pull the body in.
TEST(BombPushTest, TheImpulseFallsOffLinearlyToNothingAtTheRadius) {
  const struct {
    float distance;
    float impulse;
  } cases[] = {{0.0f, 12.0f}, {1.5f, 9.0f}, {3.0f, 6.0f}, {5.9f, 0.2f}, {6.0f, 0.0f}, {9.0f, 0.0f}};
  for (const auto& c : cases)
    EXPECT_NEAR(Bomb::PushAt(12.0f, 6.0f, c.distance), c.impulse, 1e-5f) << c.distance;
}

TEST_F(HazardsTest, AGliderOfThreeCollidersSetsTheBombOffOnceAndIsPushedAsTheFalloffSays) {
  // The bomb is 1.2 to the side of the glider's path and at the same height, so the right-hand
  // piece can hit it and the push has a sideways part to check.
  const glm::vec3 bombAt{1.2f, 5.0f, 30.0f};
  Place(game::kBombTemplate, bombAt);
  // Where the glider was when the bomb went off: the blast copies its effect there and then.
  glm::vec3 gliderAtBlast(0.0f);
  // Still null while Fly runs its own frame. The bomb is 10 m away then, so the template below is
  // not called before the pointer is set.
  engine::Rigidbody* flying = nullptr;
  runtime().templates().Register(
      game::kExplosionTemplate, [&](const engine::TemplateContext& context) -> auto& {
        gliderAtBlast = flying->transform().position();
        return context.scene.CreateObject("Explosion", context.parent);
      });
  engine::Rigidbody& glider = Fly({0.0f, 5.0f, 20.0f}, 20.0f);
  flying = &glider;
  // 40 frames at 20 m/s cover about 13 m, enough for the 10 m to the bomb.
  RunFrames(40);

  // Three colliders belong to one body, so the blast must be reported once and not once for each
  // piece.
  ASSERT_EQ(events->Count(Bomb::BOMB_EVENTS::BOMB_EXPLODED), 1);
  ASSERT_EQ(events->Count(Bomb::BOMB_EVENTS::BOMB_EXPLODED_NEARBY), 1);
  const game::EventParam& nearby = events->Last(Bomb::BOMB_EVENTS::BOMB_EXPLODED_NEARBY)->param;
  EXPECT_EQ(nearby.paramObj.get(), &glider.gameObject());
  // any_cast throws unless the stored type is exactly float, so these lines check the payload's
  // type as well as its value.
  EXPECT_EQ(std::any_cast<float>(nearby.paramDictionary.at("EXPLOSION_FORCE")), kForce);
  EXPECT_EQ(std::any_cast<float>(nearby.paramDictionary.at("EXPLOSION_RADIUS")), kRadius);
  EXPECT_EQ(Count("Bomb"), 0);
  ASSERT_NE(shake(), nullptr);

  const glm::vec3 away = gliderAtBlast - bombAt;
  const float distance = glm::length(away);
  ASSERT_GT(distance, 0.5f);
  // The glider keeps its 20 m/s along z and gains impulse / mass away from the bomb. At a distance
  // of 2, for example, the impulse is 8, the change is 4 m/s, and its x part is 4 * -1.2 / 2 =
  // -2.4.
  const glm::vec3 expected = glm::vec3(0.0f, 0.0f, 20.0f) +
                             glm::normalize(away) * Bomb::PushAt(kForce, kRadius, distance) / kMass;
  EXPECT_NEAR(glider.velocity().x, expected.x, 1e-3f);
  EXPECT_NEAR(glider.velocity().y, expected.y, 1e-3f);
  EXPECT_NEAR(glider.velocity().z, expected.z, 1e-3f);
  // Guards against a push too small to notice, which the comparisons above could let through if
  // PushAt itself returned next to nothing.
  EXPECT_LT(glider.velocity().x, -1.0f);
}

TEST_F(HazardsTest, TheBlastReportsAndShakesOncePerObjectInRangeAndNotForOneOnlyReachingIn) {
  Place(game::kBombTemplate, {0.0f, 5.0f, 30.0f});
  // A post on the player's layer within the blast, one whose collider reaches in from outside, and
  // one on another layer.
  auto post = [&](glm::vec3 at, glm::vec3 size, int layer) -> engine::GameObject& {
    engine::GameObject& object = runtime().CreateObject("Post");
    object.setLayer(layer);
    object.transform().SetPosition(at);
    object.AddComponent<engine::BoxCollider>().setSize(size);
    return object;
  };
  engine::GameObject& near = post({0.0f, 5.0f, 33.0f}, glm::vec3(1.0f), kPlayerLayer);
  // The centre is 7 from the bomb, outside the radius of 6, but the box is 4 deep and begins at z
  // = 35, only 5 away. Range goes by the object's position, so this post must not be reported.
  post({0.0f, 5.0f, 37.0f}, glm::vec3(4.0f), kPlayerLayer);
  post({0.0f, 5.0f, 32.0f}, glm::vec3(1.0f), kOtherLayer);
  // The other layer's touch does nothing; the player's sets it off.
  Fly({0.0f, 5.0f, 24.0f}, 20.0f, kOtherLayer);
  // 30 frames at 20 m/s are 10 m, so this glider has had time to reach the bomb 6 m ahead.
  RunFrames(30);
  EXPECT_EQ(events->Count(Bomb::BOMB_EVENTS::BOMB_EXPLODED), 0);
  EXPECT_EQ(Count("Bomb"), 1);

  engine::Rigidbody& glider = Fly({0.0f, 5.0f, 24.0f}, 20.0f);
  // Stops at the first frame with a blast, so the shakes are counted while they still run. The
  // limit of 30 makes a bomb that never goes off fail the checks below and not hang the test.
  for (int frame = 0; frame < 30 && events->Count(Bomb::BOMB_EVENTS::BOMB_EXPLODED) == 0; ++frame)
    RunFrames(1);
  // One bomb, but two events: it reports for each object in range, here the glider and the near
  // post.
  EXPECT_EQ(events->Count(Bomb::BOMB_EVENTS::BOMB_EXPLODED), 2);
  std::vector<const engine::GameObject*> reported;
  for (const EventLog::Entry& entry : events->entries) {
    if (entry.name == Bomb::BOMB_EVENTS::BOMB_EXPLODED_NEARBY)
      reported.push_back(entry.param.paramObj.get());
  }
  // The order of the two reports is left open, so each object is looked for in the whole list.
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_NE(std::find(reported.begin(), reported.end(), &glider.gameObject()), reported.end());
  EXPECT_NE(std::find(reported.begin(), reported.end(), &near), reported.end());
  ASSERT_NE(shake(), nullptr);
  EXPECT_EQ(shake()->runningShakes(), 2);
}

TEST_F(HazardsTest, TheExplosionGoesWhenItHasPlayedAndTheCameraIsBackWhereItWas) {
  const glm::vec3 cameraAt = camera->transform().position();
  Place(game::kBombTemplate, {0.0f, 5.0f, 30.0f});
  Fly({0.0f, 5.0f, 26.0f}, 20.0f);
  // 12 frames at 20 m/s are exactly the 4 m to the bomb's centre, and the colliders meet before
  // that.
  RunFrames(12);
  ASSERT_EQ(events->Count(Bomb::BOMB_EVENTS::BOMB_EXPLODED), 1);
  EXPECT_EQ(Count(game::kExplosionTemplate), 1);
  ASSERT_NE(shake(), nullptr);
  EXPECT_EQ(shake()->runningShakes(), 1);
  // Between frames the camera is where it was placed: the shake is only laid over the drawn frame.
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames(1);
    // The comparison is exact, so a shake that was added and taken off again with a rounding error
    // would show up here.
    ASSERT_EQ(camera->transform().position(), cameraAt) << frame;
  }
  // The 150 frames are 2.5 seconds, by which time both the shake and the explosion must have
  // ended.
  EXPECT_EQ(shake()->runningShakes(), 0);
  EXPECT_EQ(Count(game::kExplosionTemplate), 0);
}

TEST_F(HazardsTest, FireSpreadsFromAFlameAlongObjectsThatNeverMoveWhileTheirHeatIsMet) {
  Place(game::kFlameTemplate, {0.0f, 0.0f, 0.0f});
  // A row of crates a metre apart: the third needs more heat than the flame has, so the fire stops
  // there, and the one beyond it never burns.
  Flammable& first = Crate({1.0f, 0.0f, 0.0f}, 1.0f);
  Flammable& second = Crate({2.0f, 0.0f, 0.0f}, 0.5f);
  Flammable& cold = Crate({3.0f, 0.0f, 0.0f}, 5.0f);
  // It needs no heat at all and would burn beside any flame, so if it stays unlit no flame has
  // come within reach of it.
  Flammable& beyond = Crate({4.0f, 0.0f, 0.0f}, 0.0f);
  RunFrames(30);

  // This crate asked for 1.0, just what a flame gives, so heat equal to the need is enough.
  EXPECT_TRUE(first.Burning());
  EXPECT_TRUE(second.Burning());
  EXPECT_FALSE(cold.Burning());
  EXPECT_FALSE(beyond.Burning());
  // Asserted before the entries are indexed. No bomb is placed here, so the log holds burning
  // events only, and their order shows the fire moving outwards.
  ASSERT_EQ(events->Count(Flammable::ON_BURNING), 2);
  EXPECT_EQ(events->entries[0].param.paramObj.get(), &first.gameObject());
  EXPECT_EQ(events->entries[1].param.paramObj.get(), &second.gameObject());
  // Each burning crate carries one copy of the flame, which burns on: the placed one and two more,
  // though every copy also finds the crate it sits on and the one that lit it.
  EXPECT_EQ(Count(game::kFlameTemplate), 3);
  ASSERT_NE(second.transform().Find(game::kFlameTemplate), nullptr);
  EXPECT_EQ(second.gameObject().GetComponentInChildren<game::HeatSource>()->heat, 1.0f);
}

TEST_F(HazardsTest, AFallingCrateCatchesFireInAFlameAndTakesItsOwnFire) {
  Place(game::kFlameTemplate, {0.0f, 0.0f, 0.0f});
  runtime().templates().Register(
      "Torch", [](const engine::TemplateContext& context) -> auto& {
        return context.scene.CreateObject("Torch", context.parent);
      });
  Flammable& crate = Crate({0.0f, 6.0f, 0.0f}, 1.0f);
  // Set before the first frame, so it is in place when the crate catches fire.
  crate.heatSourceTemplate = "Torch";
  crate.gameObject().AddComponent<engine::Rigidbody>();
  // A third of a second of falling is about half a metre at 9.8 m/s2, so the crate is still far
  // above the flame. The 60 frames after it make 80 in all, enough to fall more than the 6 m.
  RunFrames(20);
  EXPECT_FALSE(crate.Burning());
  RunFrames(60);
  EXPECT_TRUE(crate.Burning());
  EXPECT_EQ(events->Count(Flammable::ON_BURNING), 1);
  EXPECT_NE(crate.transform().Find("Torch"), nullptr);
  // Only the placed flame: the crate took a Torch in place of a flame copy.
  EXPECT_EQ(Count(game::kFlameTemplate), 1);
}

}  // namespace
}  // namespace loftwing::testing

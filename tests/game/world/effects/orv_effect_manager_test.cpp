/*
 * Plays and stops pooled effects by name, then checks which copy was used, where it sits and
 * whether it has switched off. Manager builds the pools, Play and Stop act on them by name, and
 * the tests keep pointers to the copies themselves, taken from PoolOf. A played copy goes to the
 * back of its pool, so the front one has waited longest and is next to be taken. Fading takes
 * frames, so a stopped copy is expected to be inactive only after RunFrames.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/trail_renderer.h"
#include "game/world/effects/effects_fixture.h"
#include "game/world/effects/orv_trail_effects.h"

namespace loftwing::testing {
namespace {

using game::OrvBaseEffect;
using game::OrvEffectManager;

class OrvEffectManagerTest : public EffectsFixture {};

TEST_F(OrvEffectManagerTest, PoolsAreReusedInTurnUnderAThousandPlaysAndStops) {
  OrvEffectManager& manager = Manager({Model(kPuff, 10, kPuff), Model(kTrail, 3, kTrail)});
  ASSERT_NE(manager.effectPooler(), nullptr);
  const std::vector<OrvBaseEffect*> puffs = manager.PoolOf(kPuff);
  ASSERT_EQ(puffs.size(), 10u);
  // The vector keeps the order the pool had at the start, so puffs[i] still means copy i after
  // plays have reordered the pool itself.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(puffs[static_cast<std::size_t>(i)]->effectIndex(), i);
    EXPECT_FALSE(puffs[static_cast<std::size_t>(i)]->gameObject().activeSelf());
  }
  engine::GameObject& spot = runtime().CreateObject("spot");
  spot.transform().SetPosition({1.0f, 2.0f, 3.0f});
  // The eleventh play takes over the first copy, still playing.
  for (int i = 0; i < 11; ++i)
    Play(kPuff, &spot, {0.0f, 1.0f, 0.0f});
  EXPECT_TRUE(puffs[0]->gameObject().activeSelf());
  // Ten plays bring the order round to 0, 1, ... 9 again; the eleventh takes copy 0 and moves it
  // to the back, which leaves copy 1 in front.
  EXPECT_EQ(manager.PoolOf(kPuff).front(), puffs[1]);
  EXPECT_EQ(puffs[0]->transform().position(), glm::vec3(1.0f, 3.0f, 3.0f));

  // Counted once the pools and the spot exist, so an object left behind by any of the 1000 plays
  // below would change the total.
  const std::size_t objects = ObjectCount();
  for (int i = 0; i < 500; ++i) {
    Play(kPuff, &spot);
    Stop(kPuff, i % 10);
    Play(kTrail, &spot);
    Stop(kTrail, 0, &spot);
    // Only 10 of the 500 passes run a frame, so copies are taken over many times between two
    // updates.
    if (i % 50 == 0)
      RunFrames(1);
  }
  RunFrames(60);  // every burst and trail has faded and been parked
  EXPECT_EQ(ObjectCount(), objects);
  for (const std::string name : {kPuff, kTrail}) {
    for (const OrvBaseEffect* effect : manager.PoolOf(name)) {
      EXPECT_FALSE(effect->gameObject().activeSelf()) << name;
      EXPECT_EQ(effect->transform().position(), glm::vec3(0.0f)) << name;
    }
  }
}

TEST_F(OrvEffectManagerTest, ABurstParksItselfWhenItsParticlesAreGone) {
  OrvEffectManager& manager = Manager({Model(kPuff, 2, kPuff)});
  engine::GameObject& spot = runtime().CreateObject("spot");
  Play(kPuff, &spot);
  // The played copy is at the back; the front of this pool of two is the one still unused.
  OrvBaseEffect* puff = manager.PoolOf(kPuff).back();
  RunFrames(2);
  ASSERT_TRUE(puff->gameObject().activeSelf());
  // Shows that the burst did emit, so being inactive later means it finished and not that it never
  // began.
  EXPECT_GT(puff->system()->particleCount(), 0);
  RunFrames(40);
  EXPECT_FALSE(puff->gameObject().activeSelf());
}

TEST_F(OrvEffectManagerTest, BadRecordsAreRefusedWithAnErrorAndTheOthersStillPool) {
  struct Case {
    game::OrvEffectModel model;
    const char* error;
  };
  const std::vector<Case> cases = {
      {Model("", 3, kPuff), "The effect \"\" has no name"},
      {Model(kPuff, 2, kPuff), "The effect \"Puff\" repeats a name"},
      {Model("Empty", 0, kPuff), "The effect \"Empty\" asks for a pool of 0 copies"},
      {Model("Negative", -4, kPuff), "asks for a pool of -4 copies"},
      {Model("Ghost", 1, "NoSuchTemplate"), "names no registered template \"NoSuchTemplate\""},
  };
  // The valid Puff comes first, which makes the Puff of 2 copies in the cases the duplicate. The
  // pool must keep its 4 copies.
  std::vector<game::OrvEffectModel> models = {Model(kPuff, 4, kPuff)};
  for (const Case& entry : cases) {
    models.push_back(entry.model);
    log().ExpectError(entry.error);
  }
  // A good record after all the bad ones shows that a refusal does not end the loading.
  models.push_back(Model(kLine, 1, kLine));
  OrvEffectManager& manager = Manager(models);
  EXPECT_EQ(manager.PoolOf(kPuff).size(), 4u);
  EXPECT_EQ(manager.PoolOf(kLine).size(), 1u);
  for (const char* name : {"", "Empty", "Negative", "Ghost"})
    EXPECT_EQ(manager.GetEffect(name), nullptr) << name;
  Play("Ghost", nullptr);  // a name without a pool plays and stops nothing
  Stop("Ghost", 0);
}

TEST_F(OrvEffectManagerTest, ATrailStopsWhenTheObjectItFollowsIsDestroyed) {
  OrvEffectManager& manager = Manager({Model(kTrail, 1, kTrail), Model(kLine, 1, kLine)});
  engine::GameObject& coin = runtime().CreateObject("coin");
  Play(kTrail, &coin);
  Play(kLine, &coin);
  auto* trail = dynamic_cast<game::OrvTrailEffect*>(manager.PoolOf(kTrail).front());
  auto* line = dynamic_cast<game::OrvTrailRend*>(manager.PoolOf(kLine).front());
  // The coin moves only after both plays, so the trail can reach z = 5 only by following it.
  coin.transform().SetPosition({0.0f, 0.0f, 5.0f});
  RunFrames(5);
  EXPECT_EQ(trail->transform().position(), glm::vec3(0.0f, 0.0f, 5.0f));
  runtime().Destroy(coin);
  RunFrames(2);
  EXPECT_FALSE(trail->isFollow);
  EXPECT_TRUE(trail->calculateParticleCount);
  EXPECT_TRUE(line->calculateTime);
  EXPECT_TRUE(trail->gameObject().activeSelf());  // fading where the coin went
  RunFrames(40);
  EXPECT_FALSE(trail->gameObject().activeSelf());
  EXPECT_FALSE(line->gameObject().activeSelf());
}

TEST_F(OrvEffectManagerTest, AReplayedTrailStartsCleanInsteadOfVanishing) {
  OrvEffectManager& manager = Manager({Model(kTrail, 1, kTrail), Model(kLine, 1, kLine)});
  engine::GameObject& first = runtime().CreateObject("first");
  engine::GameObject& second = runtime().CreateObject("second");
  auto* trail = dynamic_cast<game::OrvTrailEffect*>(manager.PoolOf(kTrail).front());
  auto* line = dynamic_cast<game::OrvTrailRend*>(manager.PoolOf(kLine).front());
  Play(kTrail, &first);
  Play(kLine, &first);
  RunFrames(10);
  Stop(kTrail, 0, &first);
  Stop(kLine, 0, &first);
  RunFrames(20);  // the line's clock is well on; the trail is nearly faded
  // The pool of one wraps: both copies are taken over for the second object.
  Play(kTrail, &second);
  Play(kLine, &second);
  EXPECT_FALSE(trail->calculateParticleCount);
  EXPECT_FALSE(line->calculateTime);
  EXPECT_EQ(line->time, 0.0f);
  // No point of the first run may remain, or the line would be drawn on from where the first
  // object was.
  EXPECT_EQ(line->trailRend->positionCount(), 0);
  // With the 20 frames above this makes 60 since the stop, longer than a fade takes in the test
  // before, so a stop still counting down would have switched both copies off by now.
  RunFrames(40);
  EXPECT_TRUE(trail->gameObject().activeSelf());
  EXPECT_TRUE(line->gameObject().activeSelf());
  EXPECT_EQ(trail->assignedObj.get(), &second);
  EXPECT_GT(trail->system()->particleCount(), 0);
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Checks a pool that makes copies of a named template, parks them under an inactive container and
 * hands them out again, and a spawner that feeds on such a pool. The fixture registers the
 * "Bubble" template before a test builds its pool, since a pool makes its initial copies in its
 * constructor. Time moves only through RunFrames, and the steps of 0.25 s are chosen so that fades
 * and spawns fall on exact frames.
 */
#include "game/framework/pooling/object_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/templates.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/pooling/object_spawner.h"
#include "game/framework/pooling/spawn_object.h"
#include "ui_framework_test.h"

namespace loftwing::testing {
namespace {

using game::ObjectPool;
using Behaviour = ObjectPool::PoolBehaviour;

// A spawned bubble that fades in when it appears.
class Bubble : public game::SpawnObject {
 public:
  int spawned = 0;
  void Spawned() override {
    ++spawned;
    // Half a second, so one frame of 0.25 s brings alpha to 0.5.
    FadeIn(0.5f);
  }
};

class ObjectPoolTest : public UiFrameworkTest {
 protected:
  ObjectPoolTest() {
    runtime().templates().Register(
        "Bubble", [](const engine::TemplateContext& context) -> engine::GameObject& {
          engine::RectTransform& rect =
              engine::RectTransform::Create(context.runtime, "Bubble", context.parent);
          // No CanvasGroup is added here: the test of parked copies relies on the pool adding one
          // only in the mode that hides by it.
          rect.gameObject().AddComponent<engine::Image>();
          rect.gameObject().AddComponent<Bubble>();
          return rect.gameObject();
        });
    container = &ObjectPool::CreatePoolContainer(canvas(), "Pool");
  }

  engine::Transform* container = nullptr;
};

TEST_F(ObjectPoolTest, ContainersAreInactiveRectanglesUnderTheirParent) {
  EXPECT_EQ(container->gameObject().name(), "Pool");
  EXPECT_FALSE(container->gameObject().activeSelf());
  EXPECT_EQ(container->parent(), &canvas());
  EXPECT_NE(engine::RectTransform::Of(container->gameObject()), nullptr);
}

TEST_F(ObjectPoolTest, AnEmptyPoolMakesItsFirstCopyOnRequestAndReusesItAfterwards) {
  ObjectPool pool("Bubble", 0, *container, Behaviour::ActiveState);
  EXPECT_TRUE(pool.poolObjects().empty());
  bool instantiated = false;
  engine::GameObject* first = pool.GetObject(nullptr, &instantiated);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(instantiated);
  ObjectPool::ReturnObjectToPool(*first);
  // The flag still holds true from the first request, so the false below shows that GetObject
  // writes it on reuse too.
  EXPECT_EQ(pool.GetObject(nullptr, &instantiated), first);
  EXPECT_FALSE(instantiated);
  EXPECT_EQ(pool.poolObjects().size(), 1u);
}

TEST_F(ObjectPoolTest, TheEarliestMadeFreeCopyIsHandedOutFirstAndThePoolNeverShrinks) {
  ObjectPool pool("Bubble", 3, *container, Behaviour::ActiveState);
  std::vector<engine::GameObject*> taken;
  taken.reserve(3);
  for (int i = 0; i < 3; ++i)
    taken.push_back(pool.GetObject());
  // Returned as third, then first, yet the first is handed out before the third: the pool looks
  // for a free copy in the order of making, not of return. With the three out again, the next
  // request has to make a fourth.
  ObjectPool::ReturnObjectToPool(*taken[2]);
  ObjectPool::ReturnObjectToPool(*taken[0]);
  EXPECT_EQ(pool.GetObject(), taken[0]);
  EXPECT_EQ(pool.GetObject(), taken[2]);
  bool instantiated = false;
  engine::GameObject* fourth = pool.GetObject(nullptr, &instantiated);
  EXPECT_TRUE(instantiated);
  EXPECT_EQ(pool.poolObjects().size(), 4u);
  EXPECT_NE(fourth, nullptr);
}

TEST_F(ObjectPoolTest, ParkedCopiesAreSwitchedOffOrHiddenAndComeBackUnderTheGivenParent) {
  engine::RectTransform& row = Box("row", canvas());
  for (Behaviour behaviour : {Behaviour::ActiveState, Behaviour::CanvasGroup}) {
    SCOPED_TRACE(static_cast<int>(behaviour));
    ObjectPool pool("Bubble", 1, *container, behaviour);
    engine::GameObject& copy = pool.poolObjects()[0]->gameObject();
    const bool hides = behaviour == Behaviour::CanvasGroup;
    auto* group = copy.GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group != nullptr, hides);
    // ActiveState parks a copy by switching it off. CanvasGroup leaves it active itself and relies
    // on zero alpha and blocked input, so both sets of values must be restored when it is handed
    // out.
    EXPECT_EQ(copy.activeSelf(), hides);
    if (hides) {
      EXPECT_EQ(group->alpha, 0.0f);
      EXPECT_FALSE(group->interactable);
      EXPECT_FALSE(group->blocksRaycasts);
    }

    EXPECT_EQ(pool.GetObject(&row), &copy);
    EXPECT_EQ(copy.transform().parent(), &row);
    EXPECT_TRUE(copy.activeSelf());
    if (hides) {
      EXPECT_EQ(group->alpha, 1.0f);
      EXPECT_TRUE(group->interactable);
      EXPECT_TRUE(group->blocksRaycasts);
    }
    // Returned twice: simply parked again.
    ObjectPool::ReturnObjectToPool(copy);
    ObjectPool::ReturnObjectToPool(copy);
    // The second return must neither move the copy elsewhere nor add another entry to the pool.
    EXPECT_EQ(copy.transform().parent(), container);
    EXPECT_EQ(pool.poolObjects().size(), 1u);
    EXPECT_TRUE(pool.poolObjects()[0]->isInPool);
  }
}

TEST_F(ObjectPoolTest, CopiesGoBackToThePoolThatMadeThemAndForeignObjectsAreLeftAlone) {
  engine::Transform& otherContainer = ObjectPool::CreatePoolContainer(canvas(), "Other");
  ObjectPool mine("Bubble", 1, *container, Behaviour::ActiveState);
  ObjectPool other("Bubble", 1, otherContainer, Behaviour::ActiveState);
  engine::GameObject* copy = other.GetObject(&canvas());
  // ReturnObjectToPool is static, so calling it through mine has no influence; the copy goes back
  // to the pool that made it.
  mine.ReturnObjectToPool(*copy);
  EXPECT_EQ(copy->transform().parent(), &otherContainer);

  engine::RectTransform& stranger = Box("Stranger", canvas());
  ObjectPool::ReturnObjectToPool(stranger.gameObject());
  EXPECT_TRUE(
      log().Contains("[ObjectPool] ReturnToPool: The Stranger does not belong to any pool."));
  // An object without a pool is only reported: it keeps its parent and stays active.
  EXPECT_EQ(stranger.parent(), &canvas());
  EXPECT_TRUE(stranger.gameObject().activeSelf());
}

TEST_F(ObjectPoolTest, AnUnknownTemplateLogsAndYieldsNothing) {
  log().ExpectError("Missing");
  ObjectPool pool("Missing", 2, *container, Behaviour::ActiveState);
  // Two copies were asked for, but a failed one leaves no null entry behind, so code that walks
  // the pool can dereference what it finds.
  EXPECT_TRUE(pool.poolObjects().empty());
  EXPECT_EQ(pool.GetObject(), nullptr);
}

TEST_F(ObjectPoolTest, TheSpawnerHandsOutAnItemOnItsFirstFrameAndThenAtItsRate) {
  engine::RectTransform& area = Box("Spawner", canvas());
  auto& spawner = area.gameObject().AddComponent<game::ObjectSpawner>();
  spawner.spawnObjectTemplate = "Bubble";
  // The rate is the time in seconds between two items, not items per second: one appears on the
  // first frame, none on the second, and the next on the third, 0.5 s later.
  spawner.spawnRate = 0.5f;
  RunFrames(1, 0.25f);
  ASSERT_NE(spawner.spawnObjectPool(), nullptr);
  ASSERT_EQ(spawner.spawnObjectPool()->poolObjects().size(), 1u);
  auto* first = spawner.spawnObjectPool()->poolObjects()[0]->gameObject().GetComponent<Bubble>();
  EXPECT_EQ(first->spawned, 1);
  EXPECT_EQ(first->transform().parent(), &area);
  // The fade starts on the frame of the spawn but has not advanced yet, so the item is still
  // invisible.
  EXPECT_EQ(first->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
  RunFrames(1, 0.25f);
  EXPECT_FLOAT_EQ(first->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
  RunFrames(1, 0.25f);
  // The first item is still out, so the second spawn had to make a new copy.
  EXPECT_EQ(spawner.spawnObjectPool()->poolObjects().size(), 2u);

  // Fading out returns the item to the pool, to be handed out again by the next spawn.
  first->FadeOut(0.25f);
  RunFrames(1, 0.25f);
  // The fade of 0.25 s ends within this single frame, and its end parks the item.
  EXPECT_TRUE(spawner.spawnObjectPool()->poolObjects()[0]->isInPool);
  RunFrames(1, 0.25f);
  // This frame comes 0.5 s after the second spawn. The first item is free again and is reused, so
  // its count reaches 2 while the pool stays at two copies.
  EXPECT_EQ(first->spawned, 2);
  EXPECT_EQ(spawner.spawnObjectPool()->poolObjects().size(), 2u);
}

TEST_F(ObjectPoolTest, AFadeInThatInterruptsAFadeOutKeepsTheItemOut) {
  ObjectPool pool("Bubble", 1, *container, Behaviour::CanvasGroup);
  engine::GameObject* copy = pool.GetObject(&canvas());
  auto* bubble = copy->GetComponent<Bubble>();
  bubble->FadeOut(0.5f);
  RunFrames(1, 0.25f);
  // The fade out is half done here, and its return to the pool must be dropped along with it.
  bubble->FadeIn(0.5f);
  // One second in total, longer than either fade, so a return left over from the interrupted fade
  // out would have happened by now.
  RunFrames(4, 0.25f);
  EXPECT_FALSE(pool.poolObjects()[0]->isInPool);
  EXPECT_EQ(copy->transform().parent(), &canvas());
  EXPECT_EQ(copy->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
}  // namespace loftwing::testing

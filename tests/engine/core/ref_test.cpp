/*
 * In builds with contract checks, confirms that reaching through an empty Ref, or one whose object
 * has been destroyed, ends the process with a message.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using RefDeathTest = HeadlessTest;

TEST_F(RefDeathTest, ReachingThroughAnEmptyOrDestroyedRefIsAContractViolation) {
#ifdef NDEBUG
  GTEST_SKIP() << "contract checks are compiled out of release builds";
#else
  engine::GameObject& doomed = runtime().CreateObject("doomed");
  const engine::Ref<engine::GameObject> dead(doomed);
  runtime().Destroy(doomed);
  RunFrames(1);
  // The dead Ref can still be asked through get(), which answers null; dereferencing is what
  // breaks the contract.
  ASSERT_EQ(dead.get(), nullptr);

  const engine::Ref<engine::GameObject> empty;
  EXPECT_DEATH((void)empty->name(), "empty or destroyed Ref");
  EXPECT_DEATH((void)(*empty).name(), "empty or destroyed Ref");
  EXPECT_DEATH((void)dead->name(), "empty or destroyed Ref");
  EXPECT_DEATH((void)(*dead).name(), "empty or destroyed Ref");
#endif
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Checks that an integer range leaves out its upper end while a float range may include it, and
 * that two generators built from one seed agree on their first draw.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace loftwing::testing {
namespace {

TEST(RandomTest, RangesMatchTheirDocumentedEndsAndSeedsRepeat) {
  engine::Random random(7);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(0, 3);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 3);
    const float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    sawMin = sawMin || value == 0;
  }
  EXPECT_TRUE(sawMin);
  // Equal ends are allowed and give that value back.
  EXPECT_EQ(random.Range(5, 5), 5);
  engine::Random a(99);
  engine::Random b(99);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace
}  // namespace loftwing::testing

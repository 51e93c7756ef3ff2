/*
 * Checks the punch's curve by itself, then a looping scale punch run through the frame loop. The
 * curve must be zero at both ends, or each loop would leave the scale off its start.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/punch_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

namespace tweens = engine::tweens;

// A sixteenth of a second is exact in binary, so eight steps make exactly the 0.5 s of one run.
constexpr float kStep = 0.0625f;

class PunchTweenTest : public HeadlessTest {};

TEST_F(PunchTweenTest, TheShapeSwingsAndDiesAwayToNothingAtBothEnds) {
  EXPECT_EQ(tweens::PunchShape(0.0f, 10, 1.0f), 0.0f);
  EXPECT_EQ(tweens::PunchShape(1.0f, 10, 1.0f), 0.0f);
  // The first swing forward, the second back, smaller.
  EXPECT_NEAR(tweens::PunchShape(0.05f, 10, 1.0f), 0.95f, 1e-4f);
  // The swing shrinks in a straight line with time: 1 - 0.15 leaves 0.85.
  EXPECT_NEAR(tweens::PunchShape(0.15f, 10, 1.0f), -0.85f, 1e-4f);
  EXPECT_NEAR(tweens::PunchShape(0.15f, 10, 0.0f), 0.0f, 1e-6f) << "no swing back";
}

TEST_F(PunchTweenTest, AScalePunchReturnsToTheStartEvenWhenItLoops) {
  engine::Transform& t = runtime().CreateObject("label").transform();
  t.SetLocalScale(glm::vec3(2.0f));
  tweens::PunchScale(t, glm::vec3(0.1f), 0.5f, 2).SetLoops(engine::Tween::kLoopForever);
  float highest = 0.0f;
  for (int frame = 0; frame < 24; ++frame) {  // three runs
    RunFrames(1, kStep);
    highest = std::max(highest, t.localScale().x);
    if ((frame + 1) % 8 == 0) {
      EXPECT_FLOAT_EQ(t.localScale().x, 2.0f) << "at the end of run " << (frame + 1) / 8;
    }
  }
  EXPECT_GT(highest, 2.05f);
  EXPECT_LE(highest, 2.1f);
  // The punch loops forever, so the test ends it itself.
  engine::TweenManager::Of(runtime()).Kill(t.gameObject());
}

}  // namespace
}  // namespace loftwing::testing

/*
 * Checks the component that animates one property of an object: its types, styles, loops, delays,
 * ids and what it leaves behind. The tests get an animation from a static factory, or add the
 * component and fill in its fields, then call Play and step time in quarter seconds while reading
 * the property. Fields such as style and loop type are set before Play. An animation from a
 * factory removes itself when it finishes, so later checks go through the object or a Ref, while
 * one configured by hand stays on the object.
 */
#include "game/framework/ui_animation/ui_animation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "ui_framework_test.h"

namespace loftwing::testing {
namespace {

using game::UIAnimation;
using Type = UIAnimation::Type;

class UIAnimationTest : public UiFrameworkTest {
 protected:
  // Steps of a quarter second make run fractions exact.
  static constexpr float kQuarter = 0.25f;
  void Quarters(int count) { RunFrames(count, kQuarter); }
};

using Factory = UIAnimation& (*)(engine::GameObject&, float, float, float);

// One row for each type that animates a single number. The Factory pointer type selects the
// overload that takes from, to and duration, because the factories also have a form without a
// start value.
struct FloatCase {
  Type type;
  Factory make;
  std::function<float(engine::GameObject&)> read;
  std::function<float(engine::GameObject&)> untouched;  // a neighbouring component of the property
};

float AnchoredX(engine::GameObject& o) {
  return engine::RectTransform::Of(o)->anchoredPosition().x;
}
float AnchoredY(engine::GameObject& o) {
  return engine::RectTransform::Of(o)->anchoredPosition().y;
}
float SizeX(engine::GameObject& o) {
  return engine::RectTransform::Of(o)->sizeDelta().x;
}
float SizeY(engine::GameObject& o) {
  return engine::RectTransform::Of(o)->sizeDelta().y;
}

// Built once, on first use. Each reader is paired with a value the animation must not touch, such
// as Y for X; alpha has no such neighbour, so the scale stands in.
const std::vector<FloatCase>& FloatCases() {
  static const std::vector<FloatCase> cases = {
      {Type::PositionX, &UIAnimation::PositionX, AnchoredX, AnchoredY},
      {Type::PositionY, &UIAnimation::PositionY, AnchoredY, AnchoredX},
      {Type::ScaleX, &UIAnimation::ScaleX, [](auto& o) { return o.transform().localScale().x; },
       [](auto& o) { return o.transform().localScale().y; }},
      {Type::ScaleY, &UIAnimation::ScaleY, [](auto& o) { return o.transform().localScale().y; },
       [](auto& o) { return o.transform().localScale().x; }},
      {Type::RotationZ, &UIAnimation::RotationZ,
       [](auto& o) { return o.transform().localEulerAngles().z; },
       [](auto& o) { return o.transform().localEulerAngles().x; }},
      {Type::Width, &UIAnimation::Width, SizeX, SizeY},
      {Type::Height, &UIAnimation::Height, SizeY, SizeX},
      {Type::Alpha, &UIAnimation::Alpha,
       [](auto& o) { return o.template GetComponent<engine::CanvasGroup>()->alpha; },
       [](auto& o) { return o.transform().localScale().x; }},
  };
  return cases;
}

TEST_F(UIAnimationTest, EveryTypeRunsItsOwnComponentOfThePropertyToTheEndAndRemovesItself) {
  for (const FloatCase& c : FloatCases()) {
    SCOPED_TRACE(static_cast<int>(c.type));
    engine::GameObject& object = Object();
    // Added up front so that alpha can still be read at the end: a group that the animation had
    // added itself would be removed along with it.
    object.AddComponent<engine::CanvasGroup>();
    // Noted before the run because the untouched values do not all start out the same.
    const float before = c.untouched(object);
    UIAnimation& animation = c.make(object, 0.2f, 0.6f, 1.0f);
    int finished = 0;
    animation.OnAnimationFinished = [&](engine::GameObject& o) {
      EXPECT_EQ(&o, &object);
      ++finished;
    };
    animation.Play();
    // Half of the one-second run from 0.2 to 0.6 gives 0.4. The next three steps go past the end,
    // to 1.25 s, and the value must stop at 0.6.
    Quarters(2);
    EXPECT_NEAR(c.read(object), 0.4f, 1e-4f);
    EXPECT_NEAR(c.untouched(object), before, 1e-4f);
    Quarters(3);
    EXPECT_NEAR(c.read(object), 0.6f, 1e-4f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(UIAnimation::GetAnimation(object, c.type), nullptr);
  }
}

TEST_F(UIAnimationTest, StylesShapeTheRunAndACustomCurveMayOvershoot) {
  struct Case {
    UIAnimation::Style style;
    float atHalf;
  };
  // Every case gets this curve, but only the Custom style may follow it: 1.2 at half time gives
  // 120 on a run from 0 to 100. EaseIn gives 0.5 cubed, or 12.5, and EaseOut the rest of 100, or
  // 87.5.
  const engine::AnimationCurve overshoot({{0.0f, 0.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}});
  for (const Case& c :
       {Case{UIAnimation::Style::Linear, 50.0f}, Case{UIAnimation::Style::EaseIn, 12.5f},
        Case{UIAnimation::Style::EaseOut, 87.5f}, Case{UIAnimation::Style::Custom, 120.0f}}) {
    engine::GameObject& object = Object();
    UIAnimation& animation = UIAnimation::PositionX(object, 0.0f, 100.0f, 1.0f);
    animation.style = c.style;
    animation.animationCurve = overshoot;
    animation.Play();
    Quarters(2);
    EXPECT_FLOAT_EQ(AnchoredX(object), c.atHalf) << static_cast<int>(c.style);
    Quarters(2);
    EXPECT_FLOAT_EQ(AnchoredX(object), 100.0f);
  }
}

TEST_F(UIAnimationTest, ZeroDurationJumpsToTheEndOnTheFirstFrameAndFinishes) {
  engine::GameObject& object = Object();
  // No start value is given, so the run would begin at the current width. With a duration of 0 the
  // first frame already sets 500, reports the end and removes the component.
  UIAnimation& animation = UIAnimation::Width(object, 500.0f, 0.0f);
  int finished = 0;
  animation.OnAnimationFinished = [&](engine::GameObject&) { ++finished; };
  animation.Play();
  RunFrames(1);
  EXPECT_EQ(SizeX(object), 500.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(UIAnimation::GetAnimation(object, Type::Width), nullptr);
}

TEST_F(UIAnimationTest, ReverseAlternatesForeverAndRepeatRestartsFromItsStart) {
  struct Case {
    UIAnimation::LoopType loop;
    bool fromCurrent;
    std::vector<float> everyHalfRun;
  };
  const Case cases[] = {
      {UIAnimation::LoopType::Reverse, false, {5, 10, 5, 0, 5, 10, 5, 0}},
      {UIAnimation::LoopType::Repeat, false, {5, 10, 5, 10, 5, 10, 5, 10}},
      // From the current value each run starts where the last one ended.
      {UIAnimation::LoopType::Repeat, true, {5, 10, 10, 10, 10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    engine::GameObject& object = Object();
    // A fixed start at 0 is needed by the third case, which takes its start value from the current
    // position.
    engine::RectTransform::Of(object)->SetAnchoredPosition({0, 0});
    UIAnimation& animation = c.fromCurrent ? UIAnimation::PositionX(object, 10.0f, 0.5f)
                                           : UIAnimation::PositionX(object, 0.0f, 10.0f, 0.5f);
    animation.loopType = c.loop;
    int finished = 0;
    animation.OnAnimationFinished = [&](engine::GameObject&) { ++finished; };
    animation.Play();
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
      // A quarter second is half of a 0.5 s run. Repeat therefore alternates between 5 and 10 and
      // never shows its start of 0, while Reverse takes two runs to come back to 0.
      Quarters(1);
      seen.push_back(AnchoredX(object));
    }
    EXPECT_EQ(seen, c.everyHalfRun) << static_cast<int>(c.loop);
    // A looping animation never reports an end and never removes itself.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(animation.isPlaying);
  }
}

TEST_F(UIAnimationTest, FactoriesReuseTheLiveComponentOfATypeUntilItIsRemoved) {
  engine::GameObject& object = Object();
  UIAnimation& first = UIAnimation::PositionX(object, 0.0f, 10.0f, 1.0f);
  // The same type on the same object returns the component made above with its settings replaced:
  // duration 0.5, target 20, and the start now taken from the current value. Another type gets a
  // component of its own.
  UIAnimation& second = UIAnimation::PositionX(object, 20.0f, 0.5f);
  UIAnimation& other = UIAnimation::PositionY(object, 20.0f, 0.5f);
  EXPECT_EQ(&first, &second);
  EXPECT_NE(&first, &other);
  EXPECT_EQ(second.duration, 0.5f);
  EXPECT_EQ(second.toValue, 20.0f);
  EXPECT_TRUE(second.useCurrentFrom);
  EXPECT_TRUE(second.destroyOnFinish);

  // The Ref can still be asked whether the component is alive after it has removed itself, when
  // the plain reference may no longer be used.
  const engine::Ref<UIAnimation> used(second);
  second.Play();
  Quarters(2);
  EXPECT_EQ(AnchoredX(object), 20.0f);
  EXPECT_FALSE(used.alive());
  EXPECT_NE(engine::Ref<UIAnimation>(UIAnimation::PositionX(object, 0.0f, 1.0f)), used);
  EXPECT_EQ(object.GetComponents<UIAnimation>().size(), 2u);  // the fresh one and PositionY
}

TEST_F(UIAnimationTest, AlphaAddsAGroupThatLetsThePointerThroughAndTakesItAwayAgain) {
  engine::GameObject& bare = Object("bare");
  UIAnimation& fade = UIAnimation::Alpha(bare, 0.0f, 1.0f, 0.5f);
  fade.Play();
  // The group is there as soon as Play returns, before any frame. The animation notes in
  // canvasGroupAdded that it added the group, and takes it away when it ends.
  auto* added = bare.GetComponent<engine::CanvasGroup>();
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added->blocksRaycasts);
  EXPECT_TRUE(fade.canvasGroupAdded);
  Quarters(2);
  EXPECT_EQ(bare.GetComponent<engine::CanvasGroup>(), nullptr);

  engine::GameObject& grouped = Object("grouped");
  // A group that was there before the fade stays, and keeps the final alpha of 0.8.
  grouped.AddComponent<engine::CanvasGroup>().alpha = 0.3f;
  UIAnimation::Alpha(grouped, 0.8f, 0.5f).Play();
  Quarters(2);
  ASSERT_NE(grouped.GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(grouped.GetComponent<engine::CanvasGroup>()->alpha, 0.8f);
}

TEST_F(UIAnimationTest, ColourMixesChannelsAndStaysWithinTheTwoColours) {
  engine::GameObject& object = Object();
  auto& image = object.AddComponent<engine::Image>();
  image.color = engine::Color(1, 0, 0, 1);
  UIAnimation& tint = UIAnimation::Color(object, engine::Color(0, 0, 1, 0), 1.0f);
  tint.style = UIAnimation::Style::Custom;
  tint.animationCurve =
      engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.5f}, {0.75f, 1.5f}, {1.0f, 1.0f}});
  tint.Play();
  // The curve gives 0.5 here, an even mix of red and transparent blue: (0.5, 0, 0.5, 0.5).
  Quarters(2);
  EXPECT_EQ(image.color, engine::Color(0.5f, 0, 0.5f, 0.5f));
  // The curve now gives 1.5, which would put red at -0.5 and blue at 1.5. Colours are held at the
  // target instead, unlike the position above, which is allowed to reach 120.
  Quarters(1);
  EXPECT_EQ(image.color, engine::Color(0, 0, 1, 0));
}

TEST_F(UIAnimationTest, AnObjectWithoutThePartItAnimatesLogsAndDoesNotPlay) {
  struct Case {
    Type type;
    const char* error;
  };
  for (const Case& c :
       {Case{Type::Width, "[UIAnimation] Cannot play Width on \"plain\": it has no RectTransform"},
        Case{Type::Color, "[UIAnimation] Cannot play Color on \"plain\": it has no Graphic"}}) {
    // Created through the runtime rather than with Object, so it has neither a RectTransform nor a
    // Graphic.
    engine::GameObject& plain = runtime().CreateObject("plain");
    log().ExpectError(c.error);
    UIAnimation& animation = c.type == Type::Width
                                 ? UIAnimation::Width(plain, 10.0f, 1.0f)
                                 : UIAnimation::Color(plain, engine::Color(0), 1.0f);
    // Play refuses and logs, but the component is still there afterwards to be asked whether it is
    // playing.
    animation.Play();
    EXPECT_FALSE(animation.isPlaying);
  }
}

TEST_F(UIAnimationTest, DelaysWaitWhileTheFirstFrameShowsTheStartAndIdsPlayAndStopGroups) {
  engine::GameObject& object = Object();
  auto& slide = object.AddComponent<UIAnimation>();
  slide.id = "intro";
  slide.type = Type::PositionY;
  slide.fromValue = -100.0f;
  slide.toValue = 0.0f;
  slide.duration = 0.5f;
  slide.startDelay = 0.5f;
  // Puts the object at -100 as soon as it is played, so it does not wait out the delay at its old
  // place.
  slide.startOnFirstFrame = true;
  auto& grow = object.AddComponent<UIAnimation>();
  grow.id = "intro";
  grow.type = Type::ScaleX;
  grow.fromValue = 1.0f;
  grow.toValue = 2.0f;
  grow.duration = 1.0f;
  object.AddComponent<UIAnimation>().id = "other";

  EXPECT_EQ(UIAnimation::GetAnimationsById(object, "intro").size(), 2u);
  // Starts both animations with this id. The slide waits for two steps and is halfway, at -50,
  // after the third; the scale has no delay and is then at 1.75. Stopping leaves both values where
  // they are, even four steps later.
  UIAnimation::PlayAllById(object, "intro");
  EXPECT_EQ(AnchoredY(object), -100.0f);
  Quarters(1);
  EXPECT_FALSE(slide.isPlaying);
  Quarters(1);
  EXPECT_EQ(AnchoredY(object), -100.0f);
  Quarters(1);
  EXPECT_EQ(AnchoredY(object), -50.0f);
  UIAnimation::StopAllById(object, "intro");
  Quarters(4);
  EXPECT_EQ(AnchoredY(object), -50.0f);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.75f);
  EXPECT_EQ(object.GetComponents<UIAnimation>().size(), 3u);  // configured ones are kept
}

TEST_F(UIAnimationTest, PlayOnStartAndDestroyAllAnimations) {
  engine::GameObject& object = Object();
  auto& spin = object.AddComponent<UIAnimation>();
  spin.type = Type::RotationZ;
  spin.toValue = 90.0f;
  spin.duration = 1.0f;
  // Nothing calls Play on this one. It starts by itself and has turned half of its 90 degrees
  // after two steps.
  spin.playOnStart = true;
  UIAnimation::Alpha(object, 0.0f, 1.0f, 1.0f).Play();
  Quarters(2);
  EXPECT_NEAR(object.transform().localEulerAngles().z, 45.0f, 1e-3f);
  // The fade is only halfway, so its group has not been removed by a normal end. Destroying the
  // animation has to take the added group away as well.
  UIAnimation::DestroyAllAnimations(object);
  Quarters(1);
  EXPECT_TRUE(object.GetComponents<UIAnimation>().empty());
  EXPECT_EQ(object.GetComponent<engine::CanvasGroup>(), nullptr);
}

}  // namespace
}  // namespace loftwing::testing

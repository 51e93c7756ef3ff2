/*
 * Drives tweens through a headless runtime and checks the values, callbacks and lifetimes that
 * result. Tests start tweens on objects or on the manager, advance whole frames of 1/16 s, then
 * compare the transform or the notes. A note holds the frame in which its callback ran, so one
 * list of strings proves both order and timing: 0.25 s is four frames, 0.5 s is eight. Expected
 * values between the ends assume a linear ease unless a test sets another.
 */
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Ref;
using engine::TimeMode;
using engine::Tween;
using engine::TweenManager;
namespace tweens = engine::tweens;

// Binary-exact frame time, so sums of frames land exactly on tween boundaries.
constexpr float kTweenStep = 0.0625f;

class TweenTest : public HeadlessTest {
 protected:
  TweenManager& manager() { return TweenManager::Of(runtime()); }
  engine::GameObject& object(const char* name = "o") { return runtime().CreateObject(name); }
  void Frames(int count) { RunFrames(count, kTweenStep); }
  // Appends "name@frame" to the notes when called.
  std::function<void()> Note(const std::string& name) {
    // The name is copied, since the argument may be gone when the callback runs, while notes_ is
    // reached through this, so the fixture must outlive the callback. The frame count is read at
    // the call, not when the note is made.
    return [this, name] {
      notes_.push_back(name + "@" + std::to_string(runtime().time().frameCount()));
    };
  }
  std::vector<std::string> notes_;
};

TEST_F(TweenTest, EveryEaseEndsExactlyOnTheEndValue) {
  const glm::vec3 end(1.5f, -2.25f, 3.1f);
  for (Ease ease : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                    Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
    engine::Transform& t = object().transform();
    t.SetLocalPosition({0.3f, 0.7f, -0.1f});
    // 0.3 s is 4.8 frames, so the tween ends inside the fifth frame rather than on its edge; the
    // exact comparison after six shows that neither overshoot nor rounding is left in the end
    // value.
    tweens::LocalMove(t, end, 0.3f).SetEase(ease);
    Frames(1);
    EXPECT_NE(t.localPosition(), end);
    Frames(5);
    EXPECT_EQ(t.localPosition(), end) << static_cast<int>(ease);
  }
  float counter = 0.0f;
  manager().Float(0.1f, 0.7f, 0.2f, [&counter](float v) { counter = v; });
  Frames(4);
  EXPECT_EQ(counter, 0.7f);
}

TEST_F(TweenTest, OutBackOvershootsAndCurvesShapeTheRun) {
  engine::Transform& t = object().transform();
  float peak = 0.0f;
  tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::OutBack).OnUpdate([&] {
    peak = std::max(peak, t.localPosition().x);
  });
  Frames(8);
  EXPECT_GT(peak, 1.05f);
  EXPECT_EQ(t.localPosition().x, 1.0f);

  // A curve that rises to 1.5 halfway and settles at 1: the scale passes 2 + 2·1.5.
  const engine::AnimationCurve overshoot({{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}});
  tweens::Scale(t, 4.0f, 0.5f).From(glm::vec3(2.0f)).SetEase(overshoot);
  // Four frames are half the duration, where the curve gives 1.5: 2 + (4 - 2) * 1.5 = 5.
  Frames(4);
  EXPECT_FLOAT_EQ(t.localScale().x, 5.0f);
  Frames(4);
  EXPECT_EQ(t.localScale(), glm::vec3(4.0f));
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
  engine::Transform& a = object("a").transform();
  engine::Transform& b = object("b").transform();
  a.SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees forward, so a quarter of the run adds 5.
  // FastBeyond360 keeps the full 720, of which a quarter is 180.
  tweens::LocalRotate(a, {0, 0, 10}, 0.5f);
  tweens::LocalRotate(b, {0, 0, 720}, 0.5f, engine::RotateMode::FastBeyond360);
  Frames(2);  // a quarter: a at 355, b at 180
  EXPECT_NEAR(a.localEulerAngles().z, 355.0f, 1e-3f);
  EXPECT_NEAR(b.localEulerAngles().z, 180.0f, 1e-3f);
  Frames(6);
  EXPECT_NEAR(a.localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, CompletionCallbacksRunOnceAndFinishedTweensAreGone) {
  engine::Transform& t = object().transform();
  int completed = 0;
  // Three yoyo runs of four frames go 0 to 2, back to 0 and to 2 again, so an odd loop count ends
  // on the target. The Ref can still be asked whether the tween is alive after it has finished.
  Ref<Tween> tween =
      tweens::LocalMoveX(t, 2.0f, 0.25f).SetLoops(3, LoopType::Yoyo).OnComplete([&completed] {
        ++completed;
      });
  Frames(4);
  EXPECT_EQ(t.localPosition().x, 2.0f);
  Frames(4);
  EXPECT_EQ(t.localPosition().x, 0.0f);
  EXPECT_EQ(completed, 0);
  Frames(4);
  EXPECT_EQ(t.localPosition().x, 2.0f);
  Frames(4);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.alive());

  int killed = 0;
  Tween& forever = tweens::LocalMoveY(t, 1.0f, 0.25f)
                       .SetLoops(Tween::kLoopForever, LoopType::Yoyo)
                       .OnComplete([&killed] { ++killed; });
  Frames(40);
  EXPECT_EQ(killed, 0);
  forever.Kill(true);
  // A second kill before the next frame must not run the completion again.
  forever.Kill(true);
  EXPECT_EQ(killed, 1);

  int silent = 0;
  tweens::LocalMoveY(t, 1.0f, 0.25f).OnComplete([&silent] { ++silent; }).Kill();
  Frames(8);
  EXPECT_EQ(silent, 0);
  EXPECT_EQ(manager().activeCount(), 0u);
}

TEST_F(TweenTest, SequencesRunAppendJoinInsertAndCallbacksInOrder) {
  engine::Transform& t = object().transform();
  engine::Sequence& sequence = manager().NewSequence();
  // Append starts at the current end and Join at the start of the tween before it: A fills 0 to
  // 0.25 s, B 0 to 0.5, and C 0.5 to 0.75 because B ends last. The insert at 0.125 s leaves the
  // length alone, and the interval stretches it to 1 s, so "done" comes in frame 16.
  sequence.Append(tweens::LocalMoveX(t, 1.0f, 0.25f).OnComplete(Note("A")))
      .Join(tweens::Scale(t, 2.0f, 0.5f).OnComplete(Note("B")))
      .AppendCallback(Note("mid"))
      .Append(tweens::LocalMoveX(t, 3.0f, 0.25f).OnComplete(Note("C")))
      .Insert(0.125f, manager().DelayedCall(0.0f, Note("inserted")))
      .AppendInterval(0.25f)
      .OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(sequence.duration(), 1.0f);

  Frames(6);  // 0.375 s: A done, B running, C not started
  EXPECT_EQ(t.localPosition().x, 1.0f);
  EXPECT_EQ(t.localScale().x, 1.75f);
  Frames(4);  // 0.625 s: C halfway from where A left the object
  EXPECT_EQ(t.localPosition().x, 2.0f);
  Frames(10);
  EXPECT_EQ(t.localPosition().x, 3.0f);
  EXPECT_EQ(notes_,
            (std::vector<std::string>{"inserted@2", "A@4", "B@8", "mid@8", "C@12", "done@16"}));
}

TEST_F(TweenTest, LoopingSequencesReplayFromTheirStart) {
  engine::Transform& t = object().transform();
  engine::Sequence& pulse = manager().NewSequence();
  pulse.Append(tweens::Scale(t, 0.5f, 0.125f))
      .Append(tweens::Scale(t, 1.0f, 0.125f))
      .AppendCallback(Note("beat"))
      .SetLoops(3);
  Frames(3);  // second run, first half
  // At 0.1875 s the first tween has ended on 0.5 and the second is halfway back to 1, so the scale
  // reads 0.75. A full run takes four frames.
  EXPECT_EQ(t.localScale().x, 0.75f);
  Frames(9);
  EXPECT_EQ(t.localScale().x, 1.0f);
  EXPECT_EQ(notes_, (std::vector<std::string>{"beat@4", "beat@8", "beat@12"}));
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
  engine::Transform& t = object().transform();
  runtime().time().setTimeScale(0.0f);
  manager().DelayedCall(0.5f, Note("real"), TimeMode::Real);
  // This call gains no time during the twelve frames at scale 0; it needs eight more at scale 1
  // and so fires in frame 20.
  manager().DelayedCall(0.5f, Note("scaled"));
  tweens::LocalMoveX(t, 4.0f, 0.25f).SetDelay(0.25f).SetTimeMode(TimeMode::Real);
  Frames(12);
  EXPECT_EQ(t.localPosition().x, 4.0f);
  EXPECT_EQ(notes_, std::vector<std::string>{"real@8"});
  runtime().time().setTimeScale(1.0f);
  Frames(8);
  EXPECT_EQ(notes_, (std::vector<std::string>{"real@8", "scaled@20"}));
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirTargetAndCanBeKilledByIt) {
  engine::GameObject& doomed = object("doomed");
  engine::GameObject& kept = object("kept");
  tweens::LocalMoveX(doomed.transform(), 1.0f, 0.5f).OnComplete(Note("doomed"));
  manager()
      .NewSequence()
      .Append(tweens::Scale(doomed.transform(), 2.0f, 0.5f))
      .OnComplete(Note("doomed sequence"));
  tweens::LocalMoveX(kept.transform(), 1.0f, 0.5f).OnComplete(Note("kept"));
  tweens::LocalMoveY(kept.transform(), 1.0f, 0.5f).OnComplete(Note("killed"));
  Frames(2);
  runtime().Destroy(doomed);
  Frames(1);
  EXPECT_EQ(manager().Kill(kept.transform().gameObject()), 2);
  EXPECT_FALSE(manager().IsTweening(kept));
  tweens::LocalMoveX(kept.transform(), 5.0f, 0.5f).OnComplete(Note("kept"));
  // Killing with completion jumps straight to 5 and runs the callback in the current frame, hence
  // "kept@3" although no frame has run since the tween was made.
  EXPECT_EQ(manager().Kill(kept, true), 1);
  EXPECT_EQ(kept.transform().localPosition().x, 5.0f);
  Frames(10);
  EXPECT_EQ(notes_, std::vector<std::string>{"kept@3"});
  EXPECT_EQ(manager().activeCount(), 0u);
}

TEST_F(TweenTest, PathMovesFlyThroughTheirPoints) {
  engine::Transform& t = object().transform();
  tweens::Path(t, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.5f).OnComplete(Note("landed"));
  Frames(4);
  EXPECT_NEAR(t.position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(t.position().y, 1.0f, 1e-3f);
  Frames(4);
  EXPECT_EQ(t.position(), glm::vec3(2, 0, 0));
  EXPECT_EQ(notes_, std::vector<std::string>{"landed@8"});
}

}  // namespace
}  // namespace loftwing::testing

#pragma once
// One animation on the tween timeline: a run of `duration()` seconds after an optional delay,
// repeated by its loops, eased, with completion and update callbacks. Tweens are engine objects, so
// a Ref<Tween> reads as gone once the tween has finished or was killed and swept away.
//
// A tween with a target belongs to it: when the target object is destroyed the tween is killed
// silently (no callbacks), and TweenManager::Kill(target) ends all of the target's tweens. The
// TweenManager (tween_manager.h) creates and owns every tween; a Sequence owns the tweens put in
// it.

#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/fwd.h"

namespace loftwing::engine {

enum class LoopType {
  Restart,  // every run goes from the start to the end
  Yoyo,     // every second run plays backwards
};

enum class TimeMode {
  Scaled,  // the game's frame time: slows and stops with the time scale
  Real,    // unscaled real time, for screens that run while the game is paused or slowed
};

class Tween : public Object {
 public:
  static constexpr int kLoopForever = -1;

  ~Tween() override;

  Tween& SetEase(Ease ease);
  // Eases by a configured curve evaluated at the run's linear progress in [0, 1].
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // `loops` runs in all (1 by default); kLoopForever repeats until killed.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetTimeMode(TimeMode mode);
  Tween& SetTarget(const Object& target);
  // Called once, when the last run ends (never for a tween killed without completing).
  Tween& OnComplete(std::function<void()> callback);
  // Called after every step that moved the tween.
  Tween& OnUpdate(std::function<void()> callback);

  // Ends the tween; with `complete` it first jumps to its end state and calls OnComplete. Tweens
  // inside a sequence are driven by it and ignore Kill, Pause and Play.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  bool active() const { return !killed_; }
  bool playing() const { return !killed_ && !paused_; }
  bool nested() const { return parent_ != nullptr; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  TimeMode timeMode() const { return timeMode_; }
  // One run, without delay and loops.
  float duration() const { return RunDuration(); }
  // Every run, without the delay; a tween looping forever never ends.
  float fullDuration() const;
  // Seconds played after the delay.
  float elapsed() const { return elapsed_; }
  bool hasTarget() const { return hasTarget_; }
  ObjectId target() const { return target_; }

 protected:
  Tween() = default;

  virtual float RunDuration() const = 0;
  // The first time the tween's own time comes (after its delay): start values are taken here.
  virtual void Start() {}
  // Shows the state at an eased fraction of one run (0 start, 1 end; eases may overshoot).
  virtual void Render(float easedFraction) = 0;
  // A new run is about to begin.
  virtual void OnRunRestart() {}
  bool playingBackwards() const { return backwards_; }

 private:
  friend class Sequence;
  friend class TweenManager;

  bool targetAlive() const;
  // The root tween's clock: the delay, then the runs.
  void Advance(float deltaTime);
  // Shows `position` seconds of the timeline after the delay; true when it is past the end.
  bool GoTo(float position);
  void RenderRun(int run, float local);
  // Puts the tween back before its first run, for the sequence that restarts it.
  void Rewind();
  void FireComplete();
  void FireUpdate();

  Ease ease_ = Ease::Linear;
  std::optional<AnimationCurve> curve_;
  float delay_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  TimeMode timeMode_ = TimeMode::Scaled;
  bool hasTarget_ = false;
  ObjectId target_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;

  Sequence* parent_ = nullptr;
  float delayElapsed_ = 0.0f;
  float elapsed_ = 0.0f;
  int currentRun_ = 0;
  bool started_ = false;
  bool backwards_ = false;
  bool completeFired_ = false;
  bool paused_ = false;
  bool killed_ = false;
};

}  // namespace loftwing::engine

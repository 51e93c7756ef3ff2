#pragma once
// Frame and fixed-step time of the runtime. During FixedUpdate, deltaTime() reads as the fixed
// step.

#include <cstdint>

namespace loftwing::engine {

class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  // A frame longer than this is treated as this long, so a stall cannot snowball into catch-up.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  // Scaled seconds since start, and the scaled time of the current fixed step.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double fixedTime() const { return fixedTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  bool inFixedStep() const { return inFixedStep_; }
  // How far the frame's time has run past the last fixed step, as a share of a step: 0 right on a
  // step, towards 1 just before the next. Poses drawn between steps interpolate by it.
  float fixedStepProgress() const {
    const double share = fixedAccumulator_ / fixedDeltaTime_;
    return share > 0.0 ? (share < 1.0 ? static_cast<float>(share) : 1.0f) : 0.0f;
  }

 private:
  friend class Runtime;

  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  float timeScale_ = 1.0f;
  double time_ = 0.0;
  double fixedTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
};

}  // namespace loftwing::engine

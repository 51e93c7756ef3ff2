#pragma once
// A timeline of tweens and callbacks played as one tween: Append puts a tween after everything so
// far, Join runs it alongside the last one added, Insert places it at a time. The sequence owns the
// tweens put in it and drives them; their own delays shift them on the timeline. Build a sequence
// before its first step: it cannot change once it has started. A sequence without a target of its
// own takes that of the first tween put in it that has one, and dies with it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace loftwing::engine {

class Sequence final : public Tween {
 public:
  explicit Sequence(TweenManager& manager) : manager_(manager) {}
  ~Sequence() override;

  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(float position, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float position, std::function<void()> callback);

 protected:
  float RunDuration() const override { return duration_; }
  void Render(float easedFraction) override;
  void OnRunRestart() override;

 private:
  struct Entry {
    float start = 0.0f;
    std::unique_ptr<Tween> tween;
    std::function<void()> callback;
    bool done = false;  // this run: the callback was called, or the tween completed
  };

  void Place(float position, Tween& tween);
  void RenderEntry(Entry& entry, float position, bool forward);

  TweenManager& manager_;
  std::vector<Entry> entries_;
  float duration_ = 0.0f;
  float lastStart_ = 0.0f;
};

}  // namespace loftwing::engine

#pragma once
// The generic tween: moves any property from its start value to an end value through a getter and a
// setter, so that transforms, UI rectangles, colours and opacities all plug in the same way. T is a
// float or a glm vector.

#include <functional>
#include <utility>

#include "engine/tween/tween.h"

namespace loftwing::engine {

// from at 0 and to at 1 exactly, and a straight extension beyond for overshooting eases.
template <class T>
T Mix(const T& from, const T& to, float t) {
  return from * (1.0f - t) + to * t;
}

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T to, float duration)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        to_(std::move(to)),
        duration_(duration > 0.0f ? duration : 0.0f) {}

  // Starts from `from` instead of the property's value at the start of the first run.
  ValueTween& From(T from) {
    from_ = std::move(from);
    hasFrom_ = true;
    return *this;
  }

 protected:
  float RunDuration() const override { return duration_; }
  void Start() override {
    if (!hasFrom_)
      from_ = getter_();
  }
  void Render(float easedFraction) override { setter_(Mix(from_, to_, easedFraction)); }

  T& from() { return from_; }
  T& to() { return to_; }

 private:
  Getter getter_;
  Setter setter_;
  T from_{};
  T to_;
  float duration_;
  bool hasFrom_ = false;
};

}  // namespace loftwing::engine

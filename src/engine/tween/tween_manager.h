#pragma once
// The frame system that creates, owns and plays every tween, in the runtime's animation step
// (after Update and the routines, before LateUpdate). Scaled tweens advance by the frame time,
// real-time ones by the unscaled frame time. A tween made during a frame's steps first moves in
// that frame's animation step; one made by a tween callback, in the next frame.
//
//   auto& tweens = TweenManager::Of(runtime);
//   tweens.To<float>(get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(done);

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/tween/sequence.h"
#include "engine/tween/value_tween.h"

namespace loftwing::engine {

class TweenManager final : public FrameSystem {
 public:
  explicit TweenManager(Runtime& runtime) : runtime_(runtime) {}
  ~TweenManager() override;

  // The runtime's tween manager, added on first use.
  static TweenManager& Of(Runtime& runtime);

  template <class T>
  ValueTween<T>& To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                    T to, float duration) {
    return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), std::move(to),
                                               duration));
  }
  // A value that exists only for the callback, such as a counter counting up.
  ValueTween<float>& Float(float from, float to, float duration,
                           std::function<void(float)> onValue);
  Sequence& NewSequence();
  Sequence& DelayedCall(float seconds, std::function<void()> callback,
                        TimeMode mode = TimeMode::Scaled);

  // Kills every tween whose target is `target`; returns how many.
  int Kill(const Object& target, bool complete = false);
  bool IsTweening(const Object& target) const;
  // Tweens alive at the top level (a sequence counts once).
  std::size_t activeCount() const;

  template <class T>
  T& Add(std::unique_ptr<T> tween) {
    T& result = *tween;
    (updating_ ? pending_ : tweens_).push_back(std::move(tween));
    return result;
  }

  SystemOrder order() const override { return SystemOrder::Tweens; }
  void Animate(float deltaTime) override;

 private:
  friend class Sequence;

  // Hands a top-level tween over to the sequence that takes it in.
  std::unique_ptr<Tween> Adopt(Tween& tween);
  std::vector<Tween*> TweensOf(const Object& target) const;

  Runtime& runtime_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> pending_;
  bool updating_ = false;
};

}  // namespace loftwing::engine

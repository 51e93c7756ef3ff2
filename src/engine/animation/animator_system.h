#pragma once
// The frame system that steps every enabled Animator by the frame's scaled time, in the runtime's
// animation step (after Update and the routines, before the tweens and LateUpdate).

#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"

namespace loftwing::engine {

class Animator;

class AnimatorSystem final : public FrameSystem {
 public:
  // The runtime's animator system, added on first use.
  static AnimatorSystem& Of(Runtime& runtime);

  void Join(Animator& animator);
  void Leave(Animator& animator);

  SystemOrder order() const override { return SystemOrder::Animators; }
  void Animate(float deltaTime) override;

 private:
  // An animator that leaves while the others step is only cleared here, and dropped after.
  std::vector<Animator*> animators_;
  bool stepping_ = false;
};

}  // namespace loftwing::engine

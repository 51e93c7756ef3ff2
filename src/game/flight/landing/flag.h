#pragma once
// The flag planted where a crashed glider came to rest: it swings up into place, overshooting and
// settling, then announces FLAG_ANIMATION_ENDED. Its swing belongs to it and dies with it.

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/fwd.h"

namespace loftwing::game {

class Flag : public engine::Component {
 public:
  // The z angles of the swing and the seconds to each; it rests at the last.
  struct SwingStep {
    float angle;
    float seconds;
  };
  static constexpr SwingStep kSwing[] = {{-120.0f, 0.15f}, {-60.0f, 0.1f},   {-110.0f, 0.08f},
                                         {-80.0f, 0.07f},  {-100.0f, 0.05f}, {-90.0f, 0.05f}};

  // `normal` is not used: the flag always stands upright.
  void PlaySettleAnimation(glm::vec3 pos, glm::vec3 normal);
  // Stops the swing where it is, announcing nothing.
  void StopSettleAnimation();

 private:
  engine::Ref<engine::Tween> swing_;
};

}  // namespace loftwing::game

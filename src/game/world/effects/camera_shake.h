#pragma once
// A shake of the camera laid over whatever places it: the camera driver's pose in flight, the
// placed view before launch. It sits on the camera's object after the driver, so its LateUpdate
// adds the offset once the driver has written the pose, and it takes the offset off again at the
// end of the frame: only the drawn frame sees it, and nothing that reads or eases the camera's
// pose fights it. Shakes that overlap add up.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/tween/shake_tween.h"

namespace loftwing::game {

class CameraShake : public engine::Component {
 public:
  // Shakes the main camera, giving it a CameraShake on first use; nothing without a main camera.
  static void ShakeMain(const engine::ShakeSettings& settings);

  void Shake(const engine::ShakeSettings& settings);
  // Shakes still under way.
  int runningShakes() const;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine TakeOffAtEndOfFrame();
  // Puts the pose back as the driver or the scene left it before this frame's offset.
  void TakeOff();

  // One slot per shake started since the camera was last still; zero once a shake has ended.
  std::vector<glm::vec3> offsets_;
  std::vector<bool> running_;
  glm::vec3 clean_{0.0f};
  bool applied_ = false;
  bool takingOff_ = false;
};

}  // namespace loftwing::game

#pragma once
// On the level's camera: when it starts it announces that the flight camera runs (the loading
// overlay can go) and gives the input manager the camera to cast rays with.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Camera;
}

namespace loftwing::game {

class InputManager;

class CameraController : public engine::Component {
 public:
  bool onStartInitialize = true;

  void Start() override;
  void SetInputManagerCamera();

 private:
  engine::Ref<engine::Camera> cam_;
  engine::Ref<InputManager> inputManager_;
};

}  // namespace loftwing::game

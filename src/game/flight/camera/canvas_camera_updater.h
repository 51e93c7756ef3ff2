#pragma once
// Keeps the canvas on its object bound to the engine's current main camera.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Canvas;
}

namespace loftwing::game {

class CanvasCameraUpdater : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Canvas> canvas_;
};

}  // namespace loftwing::game

#pragma once
// The settings' privacy button: a press opens the privacy options form of the consent manager.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class GDPRChanger : public engine::Component {
 public:
  // The button on the same object, taken at the first activation.
  engine::Ref<engine::Button> gdprBtn;

  void Awake() override;

 private:
  static void OnPressed();
};

}  // namespace loftwing::game

#pragma once
// Pins a UI element to the screen position of a scene object (a label above the planted flag),
// offset by a number of screen pixels.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class WorldRelativeUIElement : public engine::Component {
 public:
  void SetAnchorObject(engine::Transform& anchor);
  void Update() override;

  glm::vec2 positionOffset{0.0f};
  engine::Ref<engine::GameObject> anchorObject;
  bool setted = false;
};

}  // namespace loftwing::game

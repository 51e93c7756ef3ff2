#pragma once
// The sandbox's screen overlay, drawn through the 2D painter: a title pill with the distance flown,
// and the numbers of the course's distance posts placed over the 3D view.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::app {

class SandboxGlider;

class SandboxHud final : public engine::Component {
 public:
  engine::Ref<SandboxGlider> glider;

  void LateUpdate() override;
};

}  // namespace loftwing::app

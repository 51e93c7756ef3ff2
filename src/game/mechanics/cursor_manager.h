#pragma once
// A cursor image that follows the pointer over its canvas, with "isDown" and "isUp" animator flags
// for the press and the release.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Animator;
class Image;
}  // namespace loftwing::engine

namespace loftwing::game {

class CursorManager : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Checks for scene editing: the cursor's canvas should render in camera space and its image
  // should show a sprite.
  bool IsRenderModeNotCamera() const;
  bool IsImageNotPresent() const;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Animator> anim;
};

}  // namespace loftwing::game

#pragma once
// A drawing surface of its own for the 3D view, beneath the one the UI draws on, where the platform
// stacks the two itself (the browser's page layers two canvases). The view then reaches the screen
// at the render scale's size and the platform's compositor stretches it: a software WebGL spends a
// phone-sized frame's budget on a full-size textured pass of ours doing the same.

#include <glm/vec2.hpp>

namespace loftwing::engine {

class SceneLayer {
 public:
  virtual ~SceneLayer() = default;
  // Makes the layer's context current, its surface `size` pixels (resized only when that changes).
  virtual void Enter(glm::ivec2 size) = 0;
  // Makes the UI's context current again.
  virtual void Leave() = 0;
};

}  // namespace loftwing::engine

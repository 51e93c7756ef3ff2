#pragma once
// The offscreen target the 3D view draws into while it renders below the drawable's size: colour
// and depth textures of the scene's size, then stretched over the drawable with linear filtering,
// before the 2D painter draws at the drawable's own size. Reallocated only when the size changes.

#include <glm/vec2.hpp>

#include "engine/core/result.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_program.h"

namespace loftwing::engine {

class GlScaledTarget {
 public:
  explicit GlScaledTarget(const GlApi& gl) : gl_(gl) {}
  ~GlScaledTarget();
  GlScaledTarget(const GlScaledTarget&) = delete;
  GlScaledTarget& operator=(const GlScaledTarget&) = delete;

  // Its program is built at the first Bind: a device that holds full size never needs it.
  void Initialise();
  // Binds the target at `size`; fails with the reason when the driver refuses a target that size
  // or the program to draw it.
  Status Bind(glm::ivec2 size);
  // Draws the target over the window's framebuffer of `drawable` pixels.
  void Composite(glm::ivec2 drawable);

 private:
  void Release();

  const GlApi& gl_;
  GlProgram program_;
  GLint scene_ = -1;
  GLuint vao_ = 0;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace loftwing::engine

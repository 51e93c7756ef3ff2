#pragma once
// How a surface looks: colour (times the mesh's vertex colours), flat or smooth shading, emissive
// glow, and transparency when the colour's alpha is below 1.

#include <glm/vec3.hpp>

#include "engine/render/color.h"

namespace loftwing::engine {

struct Material {
  Color color{1.0f};
  // Flat: one normal per triangle, worked out on the GPU, for the faceted low-poly look.
  bool flatShading = true;
  glm::vec3 emissive{0.0f};
  // Lit by sun and ambient light; unlit surfaces show their colour as it is (sky props, markers).
  bool lit = true;
  bool doubleSided = false;

  bool transparent() const { return color.a < 1.0f; }
};

}  // namespace loftwing::engine

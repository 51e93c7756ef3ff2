#pragma once
// One frame's worth of drawing, gathered by the RenderSystem from the live renderables and handed
// to the renderer backend. Plain data in the engine's left-handed world; the backend converts.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"

namespace loftwing::engine {

struct CameraView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  glm::vec4 pixelRect{0.0f};  // x, y, width, height in drawable pixels

  float aspect() const { return pixelRect.w > 0.0f ? pixelRect.z / pixelRect.w : 1.0f; }
};

struct SunView {
  bool present = false;
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color color{1.0f};
  float intensity = 1.0f;
  bool shadows = false;
  float shadowStrength = 0.5f;
};

struct MeshDraw {
  const Mesh* mesh = nullptr;
  glm::mat4 model{1.0f};
  const Material* material = nullptr;
  bool castShadows = true;
  bool receiveShadows = true;
  // False for casters outside the view, drawn only into the shadow map.
  bool visible = true;
  float depth = 0.0f;  // distance along the view, for sorting
};

// Triangles of particles and trails, already facing the camera. uv spans [-1, 1] across a particle
// (drawn as a soft disc); trails keep u at 0 and fade only by colour.
struct EffectVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
  std::uint32_t color = 0xFFFFFFFFu;
};

// A label placed in the world, drawn facing the view over the 3D frame and under the UI. `text`
// points into the label's component, alive until the frame is drawn.
struct WorldTextDraw {
  glm::vec3 position{0.0f};
  float size = 1.0f;  // metres from the font's ascender to its descender line
  Color color{1.0f};
  const std::string* text = nullptr;
  std::string_view font;
};

struct RenderFrame {
  glm::ivec2 drawableSize{0};
  bool hasCamera = false;
  CameraView camera;
  SunView sun;
  RenderSettings settings;
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;  // far to near
  std::vector<EffectVertex> effects;
  // Camera-facing strips of lines; v runs from -1 to 1 across a line.
  std::vector<EffectVertex> lines;
  std::vector<WorldTextDraw> texts;

  void Clear();
};

}  // namespace loftwing::engine

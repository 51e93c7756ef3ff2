#pragma once
// The real camera: a perspective view from its object's transform (looking along +z, y up), with a
// field of view, clip planes and a viewport on the screen. It maps between screen pixels (origin
// bottom-left, y up, as pointer events report them) and the world. The renderer draws through the
// main camera; its OpenGL matrices are made in the renderer, not here.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/camera/ray.h"
#include "engine/core/component.h"

namespace loftwing::engine {

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Normalised viewport on the screen: x, y of the bottom-left corner, width, height.
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
  // Layers this camera draws (bit n for layer n).
  std::uint32_t cullingMask = 0xFFFFFFFFu;

  // The first active camera tagged "MainCamera" in the loaded scenes, or nullptr.
  static Camera* main();

  // The viewport in screen pixels: bottom-left corner and size.
  glm::vec4 pixelRect() const;
  float aspect() const;

  // The ray from the near plane through a screen point (pixels; z is ignored).
  Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
  // Screen pixels of a world point, z its depth in front of the camera (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
  // The world point at screen (x, y) and z metres in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

  // Screen size in pixels the camera maps to: the input system's screen, or its default.
  glm::vec2 screenSize() const;

  // Live cameras are listed in the runtime's CameraRegistry.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace loftwing::engine

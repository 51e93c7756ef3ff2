#pragma once
// What a renderable adds its draws to: meshes (culled against the view) and camera-facing effect
// geometry, lines and labels in the world. Knows the frame's camera so billboards can face it.

#include "engine/render/render_frame.h"

namespace loftwing::engine {

class RenderCollector {
 public:
  RenderCollector(RenderFrame& frame, std::uint32_t cullingMask);

  const CameraView& camera() const { return frame_.camera; }
  glm::vec3 cameraRight() const { return right_; }
  glm::vec3 cameraUp() const { return up_; }
  glm::vec3 cameraForward() const { return forward_; }
  bool Visible(int layer) const { return ((cullingMask_ >> layer) & 1u) != 0u; }

  void AddMesh(const Mesh& mesh, const glm::mat4& model, const Material& material, bool castShadows,
               bool receiveShadows);
  // A square of `size` metres centred on `centre`, turned by `rotation` radians in the view plane.
  void AddBillboard(const glm::vec3& centre, float size, float rotation, const Color& color);
  // A strip through `at`, `halfWidth` either side along `side`, in `color`: the first call of a
  // strip only starts it, each later one adds the quad from the point before. Lines get edges
  // smoothed by the shader; ribbons (trails) fade by colour only.
  enum class Strip { Ribbon, Line };
  void StartStrip() { stripStarted_ = false; }
  void AddStripPoint(Strip kind, const glm::vec3& at, const glm::vec3& side, float halfWidth,
                     const Color& color);
  void AddText(const WorldTextDraw& text) { frame_.texts.push_back(text); }
  // The unit vector across a strip at `at`, square to the strip's way from `before` to `after`
  // and to the view, so that the strip shows its face to the camera.
  glm::vec3 FacingSide(const glm::vec3& before, const glm::vec3& at, const glm::vec3& after) const;

  // Counts of what was culled, for statistics.
  int culled() const { return culled_; }

 private:
  bool InFrustum(const glm::vec3& centre, float radius) const;

  RenderFrame& frame_;
  std::uint32_t cullingMask_;
  glm::vec3 right_;
  glm::vec3 up_;
  glm::vec3 forward_;
  glm::vec4 planes_[5];  // left, right, bottom, top, near: inside where dot(n, p) + d >= 0
  float farClip_;
  int culled_ = 0;
  bool stripStarted_ = false;
  glm::vec3 stripA_{0.0f};
  glm::vec3 stripB_{0.0f};
  Color stripColor_{0.0f};
};

}  // namespace loftwing::engine

/*
 * Turns what renderables submit into the draw lists of one RenderFrame. The constructor derives
 * the view axes and culling planes from the frame's camera, so the camera must be set first and
 * later changes to it do not reach them. Meshes are tested against those planes and sorted into
 * opaque or transparent lists, while billboards and strips become triangles straight away, without
 * culling. Strips are built across calls from the previous point's edge.
 */
#include "engine/render/render_collector.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace loftwing::engine {

// The camera, settings and drawable size keep their old values; hasCamera tells whether the camera
// counts.
void RenderFrame::Clear() {
  hasCamera = false;
  sun = SunView{};
  opaque.clear();
  transparent.clear();
  effects.clear();
  lines.clear();
  texts.clear();
}

RenderCollector::RenderCollector(RenderFrame& frame, std::uint32_t cullingMask)
    : frame_(frame), cullingMask_(cullingMask) {
  const CameraView& view = frame.camera;
  right_ = view.rotation * glm::vec3(1, 0, 0);
  up_ = view.rotation * glm::vec3(0, 1, 0);
  forward_ = view.rotation * glm::vec3(0, 0, 1);
  const float tanY = std::tan(glm::radians(view.fieldOfView) * 0.5f);
  const float aspect = view.aspect();
  const float tanX = tanY * aspect;
  // Side planes through the eye, normals pointing into the view volume.
  const auto plane = [&](const glm::vec3& normal) {
    const glm::vec3 n = glm::normalize(normal);
    return glm::vec4(n, -glm::dot(n, view.position));
  };
  // With tanX at 1, a point one unit left and one ahead gives -1 + 1 = 0, exactly on the left
  // plane.
  planes_[0] = plane(right_ + forward_ * tanX);
  planes_[1] = plane(-right_ + forward_ * tanX);
  planes_[2] = plane(up_ + forward_ * tanY);
  planes_[3] = plane(-up_ + forward_ * tanY);
  planes_[4] = glm::vec4(forward_, -glm::dot(forward_, view.position) - view.nearClip);
  farClip_ = view.farClip;
}

// Rejects a sphere only when it lies wholly beyond one plane, so one near a corner may pass though
// unseen. The planes have unit normals, which is what makes the result comparable with the radius.
bool RenderCollector::InFrustum(const glm::vec3& centre, float radius) const {
  for (const glm::vec4& p : planes_) {
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius)
      return false;
  }
  return glm::dot(forward_, centre - frame_.camera.position) - radius <= farClip_;
}

void RenderCollector::AddMesh(const Mesh& mesh, const glm::mat4& model, const Material& material,
                              bool castShadows, bool receiveShadows) {
  if (mesh.indices().empty())
    return;
  const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh.boundsCenter(), 1.0f));
  // The longest axis keeps the sphere around the mesh under uneven scale: a radius of 0.5 scaled
  // by (1, 3, 1) becomes 1.5.
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  const float radius = mesh.boundsRadius() * scale;
  const bool visible = InFrustum(centre, radius);
  // Shadow casters just outside the view can still throw shadows into it.
  if (!visible && !(castShadows && !material.transparent())) {
    ++culled_;
    return;
  }
  const float depth = glm::dot(forward_, centre - frame_.camera.position);
  // Holds the addresses of the mesh and material, so both must outlive the drawing of the frame.
  const MeshDraw draw{&mesh, model, &material, castShadows, receiveShadows, visible, depth};
  if (material.transparent()) {
    if (visible)
      frame_.transparent.push_back(draw);
  } else {
    frame_.opaque.push_back(draw);
  }
}

void RenderCollector::AddBillboard(const glm::vec3& centre, float size, float rotation,
                                   const Color& color) {
  const float half = size * 0.5f;
  const float c = std::cos(rotation) * half;
  const float s = std::sin(rotation) * half;
  const glm::vec3 axisX = right_ * c + up_ * s;
  const glm::vec3 axisY = -right_ * s + up_ * c;
  const std::uint32_t packed = PackColor(color);
  const EffectVertex v0{centre - axisX - axisY, {-1, -1}, packed};
  const EffectVertex v1{centre + axisX - axisY, {1, -1}, packed};
  const EffectVertex v2{centre + axisX + axisY, {1, 1}, packed};
  const EffectVertex v3{centre - axisX + axisY, {-1, 1}, packed};
  frame_.effects.insert(frame_.effects.end(), {v0, v1, v2, v0, v2, v3});
}

// Each quad starts on the edge the previous one ended on, so the strip has no gaps, and its colour
// blends from point to point. Without StartStrip between two strips, a quad would join them.
void RenderCollector::AddStripPoint(Strip kind, const glm::vec3& at, const glm::vec3& side,
                                    float halfWidth, const Color& color) {
  const glm::vec3 a = at - side * halfWidth;
  const glm::vec3 b = at + side * halfWidth;
  if (stripStarted_) {
    // v is -1 on the a edge and 1 on the b edge of a line; ribbons keep uv at zero.
    const float across = kind == Strip::Line ? 1.0f : 0.0f;
    const std::uint32_t c0 = PackColor(stripColor_);
    const std::uint32_t c1 = PackColor(color);
    const EffectVertex v0{stripA_, {0, -across}, c0};
    const EffectVertex v1{stripB_, {0, across}, c0};
    const EffectVertex v2{b, {0, across}, c1};
    const EffectVertex v3{a, {0, -across}, c1};
    std::vector<EffectVertex>& to = kind == Strip::Line ? frame_.lines : frame_.effects;
    to.insert(to.end(), {v0, v1, v2, v0, v2, v3});
  }
  stripStarted_ = true;
  stripA_ = a;
  stripB_ = b;
  stripColor_ = color;
}

glm::vec3 RenderCollector::FacingSide(const glm::vec3& before, const glm::vec3& at,
                                      const glm::vec3& after) const {
  glm::vec3 direction = after - before;
  // Coinciding neighbours give no direction, so the view's up stands in for it.
  if (glm::length(direction) < 1e-6f)
    direction = up_;
  const glm::vec3 side = glm::cross(direction, frame_.camera.position - at);
  // The cross product vanishes when the strip runs straight at the camera; normalizing it would
  // then divide by zero.
  return glm::length(side) > 1e-6f ? glm::normalize(side) : right_;
}

}  // namespace loftwing::engine

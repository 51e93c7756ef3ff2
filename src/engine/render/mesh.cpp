/*
 * Turns loose triangle corners into indexed meshes. MeshBuilder appends vertices and indices to
 * its two vectors, orienting triangles by an outward direction or by their corner normals, and
 * Build moves both vectors into a shared const Mesh. The Mesh constructor takes a fresh id and
 * works out the bounds once. Colours are stored packed and unpacked only to be tinted in Append.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace loftwing::engine {
namespace {

std::uint64_t NextMeshId() {
  // Meshes may be built on a loading thread; the id must stay unique.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}

// Clamping first keeps an out-of-range value from spilling into a neighbouring byte; 0.5 becomes
// 127.5 and rounds to 128.
std::uint32_t Channel(float value) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::uint32_t PackColor(const Color& color) {
  return Channel(color.r) | (Channel(color.g) << 8) | (Channel(color.b) << 16) |
         (Channel(color.a) << 24);
}

Color UnpackColor(std::uint32_t packed) {
  return Color(static_cast<float>(packed & 0xFF), static_cast<float>((packed >> 8) & 0xFF),
               static_cast<float>((packed >> 16) & 0xFF), static_cast<float>(packed >> 24)) /
         255.0f;
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : id_(NextMeshId()), vertices_(std::move(vertices)), indices_(std::move(indices)) {
  // An empty mesh keeps its zero bounds, since front() needs at least one vertex.
  if (vertices_.empty())
    return;
  // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
  // it.
  boundsMin_ = boundsMax_ = vertices_.front().position;
  for (const MeshVertex& v : vertices_) {
    boundsMin_ = glm::min(boundsMin_, v.position);
    boundsMax_ = glm::max(boundsMax_, v.position);
  }
}

// Half the box's diagonal, so a sphere of this radius about boundsCenter() holds the whole box: 2
// x 2 x 1 gives 1.5.
float Mesh::boundsRadius() const {
  return glm::length(boundsMax_ - boundsMin_) * 0.5f;
}

void MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const glm::vec3& outward, const Color& color) {
  glm::vec3 normal = glm::cross(b - a, c - a);
  const float length = glm::length(normal);
  // The length is twice the triangle's area; slivers with almost none are dropped before the
  // division below.
  if (length <= 1e-12f)
    return;
  normal /= length;
  const bool flip = glm::dot(normal, outward) < 0.0f;
  if (flip)
    normal = -normal;
  const std::uint32_t packed = PackColor(color);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back({a, normal, packed});
  // Swapping b and c reverses the winding to agree with the negated normal.
  vertices_.push_back({flip ? c : b, normal, packed});
  vertices_.push_back({flip ? b : c, normal, packed});
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                          const glm::vec3& d, const glm::vec3& outward, const Color& color) {
  // Split along the a-c diagonal; each half is oriented on its own.
  AddTriangle(a, b, c, outward, color);
  AddTriangle(a, c, d, outward, color);
}

void MeshBuilder::AddSmoothTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
  // Only the sign matters, so the sum of the normals serves as their mean.
  const bool flip = glm::dot(face, a.normal + b.normal + c.normal) < 0.0f;
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(flip ? c : b);
  vertices_.push_back(flip ? b : c);
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Append(const Mesh& mesh, const glm::mat4& transform, const Color& tint) {
  // Taken before copying, so the source's indices can be shifted onto the copies: after 10
  // vertices, index 2 becomes 12.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, but
  // changes their length, hence the normalize below.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform turns faces inside out; swapping two corners turns them back.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  for (const MeshVertex& v : mesh.vertices()) {
    MeshVertex placed;
    placed.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    placed.normal = glm::normalize(normalMatrix * v.normal);
    placed.color = PackColor(UnpackColor(v.color) * tint);
    vertices_.push_back(placed);
  }
  const auto& indices = mesh.indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    indices_.push_back(base + indices[i]);
    indices_.push_back(base + indices[mirrored ? i + 2 : i + 1]);
    indices_.push_back(base + indices[mirrored ? i + 1 : i + 2]);
  }
}

MeshPtr MeshBuilder::Build() {
  auto mesh = std::make_shared<const Mesh>(std::move(vertices_), std::move(indices_));
  // A moved-from vector has unspecified contents; clearing lets the builder start another mesh.
  vertices_.clear();
  indices_.clear();
  return mesh;
}

}  // namespace loftwing::engine

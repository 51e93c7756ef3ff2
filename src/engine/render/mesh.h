#pragma once
// Triangle meshes on the CPU side: interleaved vertices (position, normal, colour) and indices. The
// OpenGL renderer uploads a mesh the first time it draws it. Front faces wind clockwise as seen
// from outside (cross(b - a, c - a) points outward in the left-handed world), as authored mesh data
// does.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/color.h"

namespace loftwing::engine {

// RGBA8 with red in the lowest byte, as the GPU reads it.
std::uint32_t PackColor(const Color& color);
Color UnpackColor(std::uint32_t packed);

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  std::uint32_t color = 0xFFFFFFFFu;
};

class Mesh {
 public:
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

  // Unique for the life of the program, so GPU copies can be found again.
  std::uint64_t id() const { return id_; }
  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const glm::vec3& boundsMin() const { return boundsMin_; }
  const glm::vec3& boundsMax() const { return boundsMax_; }
  glm::vec3 boundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
  float boundsRadius() const;

 private:
  std::uint64_t id_;
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  glm::vec3 boundsMin_{0.0f};
  glm::vec3 boundsMax_{0.0f};
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Collects triangles and orients each one to face `outward`, so shape code need not track winding.
class MeshBuilder {
 public:
  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                   const glm::vec3& outward, const Color& color = Color(1.0f));
  // a, b, c, d go round the quad's edge (either way).
  void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
               const glm::vec3& outward, const Color& color = Color(1.0f));
  // A smooth triangle: each corner keeps its own normal; winding follows the normals' mean.
  void AddSmoothTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
  // Copies a whole mesh in, placed by `transform` and its colours multiplied by `tint`: static
  // scenery merged into one mesh draws in one call (the same idea as static batching).
  void Append(const Mesh& mesh, const glm::mat4& transform, const Color& tint = Color(1.0f));
  MeshPtr Build();

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace loftwing::engine

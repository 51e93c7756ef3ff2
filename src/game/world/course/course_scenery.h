#pragma once
// The static props of a course merged into a few meshes, one draw each: solid props that cast
// shadows, soft unlit clouds, and far hills. Pieces are appended as the course is laid out; Finish
// makes the objects that draw them.

#include <glm/glm.hpp>

#include "engine/core/fwd.h"
#include "engine/render/mesh.h"

namespace loftwing::game {

class CourseScenery {
 public:
  void AddSolid(const engine::Mesh& mesh, const glm::mat4& placement, const engine::Color& color) {
    solid_.Append(mesh, placement, color);
  }
  void AddCloud(const engine::Mesh& mesh, const glm::mat4& placement) {
    clouds_.Append(mesh, placement);
  }
  void AddFar(const engine::Mesh& mesh, const glm::mat4& placement, const engine::Color& color) {
    far_.Append(mesh, placement, color);
  }
  void Finish(engine::Scene& scene, engine::Transform& course);

 private:
  engine::MeshBuilder solid_;
  engine::MeshBuilder clouds_;
  engine::MeshBuilder far_;
};

// Translation, then euler rotation (degrees), then scale.
glm::mat4 Place(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f),
                const glm::vec3& scale = glm::vec3(1.0f));

}  // namespace loftwing::game

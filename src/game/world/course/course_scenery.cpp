/*
 * Turns the gathered props into at most three objects under the course. Finish builds each batch
 * with its own material and shadow setting, so it belongs after the last Add call.
 */
#include "game/world/course/course_scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace loftwing::game {
namespace {

void addBatch(engine::Scene& scene, engine::Transform& course, const char* name,
              engine::MeshBuilder& batch, const engine::Material& material, bool castShadows) {
  engine::MeshPtr mesh = batch.Build();
  // A course without clouds or hills leaves that batch empty, and no object is made for it.
  if (mesh->indices().empty())
    return;
  auto& renderer =
      scene.CreateObject(name, &course).AddComponent<engine::MeshRenderer>(mesh, material);
  renderer.castShadows = castShadows;
}

}  // namespace

glm::mat4 Place(const glm::vec3& position, const glm::vec3& degrees, const glm::vec3& scale) {
  // The rightmost matrix applies first: a point is scaled along the piece's own axes, then turned,
  // then moved, so the position itself is never scaled.
  return glm::translate(glm::mat4(1.0f), position) *
         glm::mat4_cast(engine::QuatFromEuler(degrees)) * glm::scale(glm::mat4(1.0f), scale);
}

void CourseScenery::Finish(engine::Scene& scene, engine::Transform& course) {
  addBatch(scene, course, "Scenery", solid_, engine::Material{}, true);
  engine::Material cloud;
  cloud.flatShading = false;
  cloud.lit = false;
  addBatch(scene, course, "Clouds", clouds_, cloud, false);
  addBatch(scene, course, "Hills", far_, engine::Material{}, false);
}

}  // namespace loftwing::game

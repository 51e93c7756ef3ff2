#pragma once
// One paint splat: a random shape of the configured ones, a random size, a random turn about the
// surface's normal, lying flat on what it landed on.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace loftwing::game {

class SplatSprite : public engine::Component {
 public:
  float minSize = 0.5f;
  float maxSize = 1.0f;
  std::vector<engine::MeshPtr> sprites;
  // Lower orders lie beneath higher ones.
  int sortingOrder = 0;

  void Awake() override;
  void SetColor(const engine::Color& color);
  // Lays the splat at `point` on a surface facing `normal`.
  void Initialise(const glm::vec3& point, const glm::vec3& normal);

  engine::MeshRenderer* spriteRenderer() const { return spriteRenderer_.get(); }

 private:
  engine::Ref<engine::MeshRenderer> spriteRenderer_;
};

}  // namespace loftwing::game

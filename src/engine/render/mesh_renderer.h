#pragma once
// Draws a mesh with a material at its object's transform.

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"

namespace loftwing::engine {

class MeshRenderer : public Renderable {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr drawnMesh, const Material& drawnWith)
      : mesh(std::move(drawnMesh)), material(drawnWith) {}

  MeshPtr mesh;
  Material material;
  bool castShadows = true;
  bool receiveShadows = true;

  void Collect(RenderCollector& collector) override;
};

}  // namespace loftwing::engine

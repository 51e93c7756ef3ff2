/*
 * Submits the mesh to the collector at its object's rendered transform, with material and shadow
 * flags; a null mesh submits nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/render_collector.h"

namespace loftwing::engine {

void MeshRenderer::Collect(RenderCollector& collector) {
  if (mesh == nullptr)
    return;
  collector.AddMesh(*mesh, transform().renderedLocalToWorldMatrix(), material, castShadows,
                    receiveShadows);
}

}  // namespace loftwing::engine

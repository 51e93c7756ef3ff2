#pragma once
// Procedural low-poly meshes, centred on the origin unless said otherwise, and meshes from data.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/mesh.h"

namespace loftwing::engine {

MeshPtr MakeBox(const glm::vec3& size);
// A ramp: the footprint of size.x by size.z, rising from nothing at -z to size.y at +z.
MeshPtr MakeWedge(const glm::vec3& size);
// Upright along y.
MeshPtr MakeCylinder(float radius, float height, int segments);
// Base at -height/2, apex at +height/2.
MeshPtr MakeCone(float radius, float height, int segments);
// An icosphere: subdivisions 0 gives 20 faces, each step four times as many.
MeshPtr MakeSphere(float radius, int subdivisions);
// Flat on y = 0, facing up.
MeshPtr MakePlane(float sizeX, float sizeZ);

// A strip of ground from a height grid: columns x rows cells starting at origin, heights at the
// (columns + 1) x (rows + 1) grid points, row by row along +z. Each cell takes the colour colorAt
// gives for its centre, so stripes and pads have crisp edges.
struct TerrainStripDesc {
  glm::vec3 origin{0.0f};
  int columns = 1;
  int rows = 1;
  float cellSizeX = 1.0f;
  float cellSizeZ = 1.0f;
  std::vector<float> heights;  // empty: flat
  std::function<Color(const glm::vec3& cellCentre)> colorAt;
};
MeshPtr MakeTerrainStrip(const TerrainStripDesc& desc);

// A mesh from data: {"positions": [x, y, z, ...], "indices": [...], "colors": ["#RRGGBB", ...]}
// with optional "normals" [x, y, z, ...]; missing normals come from the faces.
Result<MeshPtr> MeshFromJson(const nlohmann::json& data);

}  // namespace loftwing::engine

/*
 * Builds triangle meshes from dimensions, a height grid or JSON. The shape functions compute
 * corner points, pass them with normals to a local MeshBuilder and return what it builds, so calls
 * share no state. The cylinder, cone and terrain functions raise counts that are too small instead
 * of failing. MeshFromJson fills the vertex and index lists itself and reports bad input through a
 * failed Result.
 */
#include "engine/render/primitives.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
#include <nlohmann/json.hpp>

namespace loftwing::engine {
namespace {

glm::vec3 Centroid(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  return (a + b + c) / 3.0f;
}

// The angle runs from +x towards +z: with radius 2 and 4 segments, i = 1 gives (0, y, 2). Passing
// i = segments comes back to the start point, up to rounding, which closes the ring.
glm::vec3 RingPoint(float radius, float y, int i, int segments) {
  const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

MeshPtr MakeBox(const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  MeshBuilder builder;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side;
      // The other two axes in cyclic order: for axis 1 they are 2 and 0. The sign tables below
      // walk round the face in the same order on both sides, so the normal carries which way the
      // face points.
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      std::array<glm::vec3, 4> corners;
      const float us[4] = {-1, 1, 1, -1};
      const float vs[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        glm::vec3 p(0.0f);
        p[axis] = side * h[axis];
        p[u] = us[k] * h[u];
        p[v] = vs[k] * h[v];
        corners[static_cast<std::size_t>(k)] = p;
      }
      builder.AddQuad(corners[0], corners[1], corners[2], corners[3], normal);
    }
  }
  return builder.Build();
}

MeshPtr MakeWedge(const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 b0(-h.x, -h.y, -h.z), b1(h.x, -h.y, -h.z), b2(h.x, -h.y, h.z),
      b3(-h.x, -h.y, h.z);
  const glm::vec3 t2(h.x, h.y, h.z), t3(-h.x, h.y, h.z);
  // Perpendicular to the ramp's rise (0, size.y, size.z): a size of (2, 3, 4) gives (0, 4, -3) / 5
  // = (0, 0.8, -0.6).
  const glm::vec3 slope = glm::normalize(glm::vec3(0.0f, size.z, -size.y));
  MeshBuilder builder;
  builder.AddQuad(b0, b1, b2, b3, {0, -1, 0});
  builder.AddQuad(b3, b2, t2, t3, {0, 0, 1});
  builder.AddQuad(b0, b1, t2, t3, slope);
  builder.AddTriangle(b1, b2, t2, {1, 0, 0});
  builder.AddTriangle(b0, b3, t3, {-1, 0, 0});
  return builder.Build();
}

MeshPtr MakeCylinder(float radius, float height, int segments) {
  // Fewer than three segments enclose no volume, and zero would divide by zero in RingPoint if the
  // loop ran.
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  MeshBuilder builder;
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 a0 = RingPoint(radius, -h, i, segments);
    const glm::vec3 a1 = RingPoint(radius, -h, i + 1, segments);
    const glm::vec3 b0 = RingPoint(radius, h, i, segments);
    const glm::vec3 b1 = RingPoint(radius, h, i + 1, segments);
    // Neighbouring sides compute the same radial normal at their common edge, so shading runs
    // smoothly round the wall while the caps stay flat.
    const glm::vec3 n0 = glm::normalize(glm::vec3(a0.x, 0.0f, a0.z));
    const glm::vec3 n1 = glm::normalize(glm::vec3(a1.x, 0.0f, a1.z));
    builder.AddSmoothTriangle({a0, n0}, {a1, n1}, {b1, n1});
    builder.AddSmoothTriangle({a0, n0}, {b1, n1}, {b0, n0});
    builder.AddTriangle({0, h, 0}, b0, b1, {0, 1, 0});
    builder.AddTriangle({0, -h, 0}, a0, a1, {0, -1, 0});
  }
  return builder.Build();
}

MeshPtr MakeCone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  const glm::vec3 apex(0.0f, h, 0.0f);
  MeshBuilder builder;
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 a0 = RingPoint(radius, -h, i, segments);
    const glm::vec3 a1 = RingPoint(radius, -h, i + 1, segments);
    // The horizontal part of the centroid points outward through the middle of the facet, giving
    // one direction for the whole triangle.
    const glm::vec3 mid = Centroid(a0, a1, apex);
    builder.AddTriangle(a0, a1, apex, glm::vec3(mid.x, 0.0f, mid.z));
    builder.AddTriangle({0, -h, 0}, a0, a1, {0, -1, 0});
  }
  return builder.Build();
}

// Starts from an icosahedron, splits each face into four per level, and keeps all points on the
// unit sphere until the last loop applies the radius. Zero or negative subdivisions leave the 20
// starting faces.
MeshPtr MakeSphere(float radius, int subdivisions) {
  // The golden ratio, about 1.618: it makes the twelve corners below those of a regular
  // icosahedron. They are not at unit length yet, hence the normalising loop.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                   {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                   {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  for (glm::vec3& p : points)
    p = glm::normalize(p);
  std::vector<std::array<std::uint32_t, 3>> faces = {
      {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
      {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
      {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  for (int level = 0; level < subdivisions; ++level) {
    // Lives for one level only, since the edges it describes are split once and do not appear in
    // the next level.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    const auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
      // Sorting the pair makes both directions of an edge one key: face {0, 11, 5} asks for (11,
      // 5) and face {5, 11, 4} for (5, 11), and both get the same new point. One level thus adds
      // 30 points to the first 12, not 60.
      const auto key = std::minmax(a, b);
      if (auto found = midpoints.find(key); found != midpoints.end())
        return found->second;
      points.push_back(glm::normalize(points[a] + points[b]));
      const auto index = static_cast<std::uint32_t>(points.size() - 1);
      midpoints.emplace(key, index);
      return index;
    };
    std::vector<std::array<std::uint32_t, 3>> finer;
    finer.reserve(faces.size() * 4);
    for (const auto& f : faces) {
      const std::uint32_t ab = midpoint(f[0], f[1]);
      const std::uint32_t bc = midpoint(f[1], f[2]);
      const std::uint32_t ca = midpoint(f[2], f[0]);
      // Three corner triangles and the middle one, each listed in the same turning order as the
      // parent face.
      finer.push_back({f[0], ab, ca});
      finer.push_back({f[1], bc, ab});
      finer.push_back({f[2], ca, bc});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  MeshBuilder builder;
  for (const auto& f : faces) {
    const glm::vec3 a = points[f[0]];
    const glm::vec3 b = points[f[1]];
    const glm::vec3 c = points[f[2]];
    // On the unit sphere a point is its own normal, so only the position is scaled.
    builder.AddSmoothTriangle({a * radius, a}, {b * radius, b}, {c * radius, c});
  }
  return builder.Build();
}

MeshPtr MakePlane(float sizeX, float sizeZ) {
  const float x = sizeX * 0.5f;
  const float z = sizeZ * 0.5f;
  MeshBuilder builder;
  builder.AddQuad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, 1, 0});
  return builder.Build();
}

MeshPtr MakeTerrainStrip(const TerrainStripDesc& desc) {
  const int columns = std::max(desc.columns, 1);
  const int rows = std::max(desc.rows, 1);
  const auto gridWidth = static_cast<std::size_t>(columns + 1);
  // All or nothing: a list too short for the grid makes the whole strip flat, and surplus entries
  // are ignored. With 2 columns and 3 rows it takes 3 * 4 = 12 heights, and point(1, 2) reads
  // entry 2 * 3 + 1 = 7.
  const bool hasHeights = desc.heights.size() >= gridWidth * static_cast<std::size_t>(rows + 1);
  const auto point = [&](int column, int row) {
    const float y = hasHeights ? desc.heights[static_cast<std::size_t>(row) * gridWidth +
                                              static_cast<std::size_t>(column)]
                               : 0.0f;
    return desc.origin + glm::vec3(static_cast<float>(column) * desc.cellSizeX, y,
                                   static_cast<float>(row) * desc.cellSizeZ);
  };
  MeshBuilder builder;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const glm::vec3 a = point(column, row);
      const glm::vec3 b = point(column + 1, row);
      const glm::vec3 c = point(column + 1, row + 1);
      const glm::vec3 d = point(column, row + 1);
      // The midpoint of the a-c diagonal is the cell's centre in x and z, and its y averages those
      // two corners only. Without colorAt the cell is white.
      const Color color = desc.colorAt ? desc.colorAt((a + c) * 0.5f) : Color(1.0f);
      builder.AddQuad(a, b, c, d, {0, 1, 0}, color);
    }
  }
  return builder.Build();
}

Result<MeshPtr> MeshFromJson(const nlohmann::json& data) {
  using Loaded = Result<MeshPtr>;
  // The order matters: the const lookups by key are valid only once contains has confirmed that
  // the key exists.
  if (!data.is_object() || !data.contains("positions") || !data.contains("indices") ||
      !data["positions"].is_array() || !data["indices"].is_array()) {
    return Loaded::Fail("a mesh needs \"positions\" and \"indices\" arrays");
  }
  const auto& positions = data["positions"];
  const auto& indices = data["indices"];
  // An empty index list passes and gives a mesh without triangles; empty positions do not.
  if (positions.size() % 3 != 0 || positions.empty() || indices.size() % 3 != 0) {
    return Loaded::Fail("mesh positions and indices must come in threes");
  }
  try {
    std::vector<MeshVertex> vertices(positions.size() / 3);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      vertices[i].position = {positions[i * 3].get<float>(), positions[i * 3 + 1].get<float>(),
                              positions[i * 3 + 2].get<float>()};
      vertices[i].normal = glm::vec3(0.0f);
    }
    std::vector<std::uint32_t> triangles;
    for (const auto& index : indices) {
      const auto value = index.get<std::uint32_t>();
      // Checked before the index is stored, because the normal loop below uses the stored values
      // to address vertices directly.
      if (value >= vertices.size())
        return Loaded::Fail("mesh index out of range");
      triangles.push_back(value);
    }
    if (const auto normals = data.find("normals"); normals != data.end()) {
      if (normals->size() != positions.size())
        return Loaded::Fail("one normal per position");
      for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].normal = {(*normals)[i * 3].get<float>(), (*normals)[i * 3 + 1].get<float>(),
                              (*normals)[i * 3 + 2].get<float>()};
      }
    } else {
      for (std::size_t t = 0; t < triangles.size(); t += 3) {
        MeshVertex& a = vertices[triangles[t]];
        MeshVertex& b = vertices[triangles[t + 1]];
        MeshVertex& c = vertices[triangles[t + 2]];
        // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so
        // larger faces pull a shared vertex's normal further their way.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
      }
    }
    for (MeshVertex& v : vertices) {
      // Supplied normals are brought to unit length too. A zero sum, as on a vertex no triangle
      // uses, cannot be normalised and becomes straight up.
      v.normal = glm::length(v.normal) > 0.0f ? glm::normalize(v.normal) : glm::vec3(0, 1, 0);
    }
    if (const auto colors = data.find("colors"); colors != data.end()) {
      if (colors->size() != vertices.size())
        return Loaded::Fail("one colour per position");
      for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::string text = (*colors)[i].get<std::string>();
        if (text.size() != 7 || text[0] != '#')
          return Loaded::Fail("colours are \"#RRGGBB\"");
        // Skips the '#' and reads the rest as base 16, so "#FF8000" passes 0xFF8000 on.
        vertices[i].color = PackColor(HexColor(std::stoul(text.substr(1), nullptr, 16)));
      }
    }
    return Loaded::Ok(std::make_shared<const Mesh>(std::move(vertices), std::move(triangles)));
  } catch (const std::exception& error) {
    // Entries of the wrong JSON type throw from get, and end up here as a failed Result rather
    // than leaving the function as an exception.
    return Loaded::Fail(std::string("bad mesh data: ") + error.what());
  }
}

}  // namespace loftwing::engine

#pragma once
// A glider design as data: one part per part name, each made of simple pieces (box, wedge,
// cylinder, cone, sphere) with a colour, some of which collide. Read from "Gliders/{name}".

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/color.h"
#include "game/data/glider_part_name.h"

namespace loftwing::game {

// More than twice what the shipped glider has on a part, few enough to build at once: building a
// glider grows faster than its piece count (bench_content).
inline constexpr std::size_t kMaxPiecesPerPart = 32;

struct GliderPiece {
  enum class Shape { Box, Wedge, Cylinder, Cone, Sphere };
  Shape shape = Shape::Box;
  // Box and wedge: x, y, z size; cylinder and cone: diameter, height, diameter; sphere: diameter.
  glm::vec3 size{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // euler degrees
  engine::Color color{1.0f};
  bool collides = true;
  // Pieces of one group sit together under a child of the part named after it ("Pilot"), placed
  // at the group's first piece; a group with a spinning piece turns about its own forward axis in
  // flight (a propeller).
  std::string group;
  bool spins = false;
};

struct GliderPartDesign {
  GliderPartName part = GliderPartName::Body;
  std::vector<GliderPiece> pieces;
  // The whole part spins about its forward axis in flight.
  bool spins = false;
};

struct GliderDesign {
  std::vector<GliderPartDesign> parts;
};

// Every part name at most once, a Body part present, 1 to kMaxPiecesPerPart pieces per part, and
// sizes, positions and angles within the ranges of docs/content.md; otherwise the reason, naming
// `source` and the key.
engine::Result<GliderDesign> ParseGliderDesign(std::string_view text, std::string source);
// A plain white body, for when a design cannot be read: the flight still has its Body part.
GliderDesign FallbackGliderDesign();

}  // namespace loftwing::game

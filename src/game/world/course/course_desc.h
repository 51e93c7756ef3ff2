#pragma once
// A level's course as data: ground size and height profile, launch field, finish line, the
// decorations beside it and what hangs in the air of it (coins, bombs, flames). Read from a level
// database's "course" object.

#include <cstdint>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/data/json_reader.h"

namespace loftwing::game {

enum class CourseTheme { Meadow, Hills, Autumn, Rocky };

enum class PlacementKind { CoinLine, CoinArc, Bomb, Flame };

// Something placed along the course: a run of coins (a straight line, or an arc that rises to
// `rise` over its middle) or one bomb or flame, at `height` metres over the ground at z.
struct CoursePlacement {
  PlacementKind kind = PlacementKind::CoinLine;
  float z = 0.0f;
  float x = 0.0f;
  float height = 0.0f;
  // Coin runs only: how many coins, metres between them along z, the arc's rise, and each coin's
  // worth in metres of flight (paid at the level's income, as distance is).
  int count = 1;
  float spacing = 4.0f;
  float rise = 0.0f;
  int value = 0;
};

struct CourseDesc {
  CourseTheme theme = CourseTheme::Meadow;
  float length = 250.0f;
  float width = 60.0f;
  float launchCenterZ = 0.0f;
  float launchLength = 24.0f;
  float launchWidth = 14.0f;
  float finishLineZ = 200.0f;
  // (z, height) points in metres, sorted by z; the ground is flat at 0 without any.
  std::vector<std::pair<float, float>> terrain;
  std::uint64_t decorationSeed = 1;
  int trees = 10;
  int rocks = 4;
  int clouds = 8;
  int hills = 6;
  // The glider design that waits on the launch field ("Gliders/Classic"); the default one when
  // empty.
  std::string glider;
  std::vector<CoursePlacement> placements;

  // Height of the flying corridor at z, joined smoothly between profile points, flat beyond.
  float HeightAt(float z) const;
  // Ground height anywhere: the corridor's, rising into rolling banks beyond its edges.
  float GroundHeight(float x, float z) const;
  // Where a placement puts its pieces: each coin of a run, or the one bomb or flame.
  std::vector<glm::vec3> PlacementPoints(const CoursePlacement& placement) const;
};

// Missing keys keep the defaults above. Every number has a range (docs/content.md) that keeps the
// ground's mesh and collider to a size a phone can build; a value out of it, of the wrong type, or
// a finish line off the ground fails `course`.
CourseDesc ReadCourse(const engine::JsonReader& course);
// A template's instance data as a course: null reads as all defaults; the reason names `source`.
engine::Result<CourseDesc> ParseCourse(const nlohmann::json& course, std::string source);

}  // namespace loftwing::game

/*
 * Reads a course from JSON and answers height queries on it. ParseCourse wraps the JSON in a
 * reader and passes it to ReadCourse, which fills a description and records failures in the reader
 * instead of returning them, so its result counts only once the reader is known to be ok. HeightAt
 * relies on the terrain order that ReadCourse sets up, and GroundHeight builds on HeightAt.
 */
#include "game/world/course/course_desc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>

namespace loftwing::game {
namespace {

using engine::JsonReader;

constexpr std::array<engine::JsonName<CourseTheme>, 4> kThemes{{
    {"meadow", CourseTheme::Meadow},
    {"hills", CourseTheme::Hills},
    {"autumn", CourseTheme::Autumn},
    {"rocky", CourseTheme::Rocky},
}};

// The ground is a grid of 2 m cells over the length (from behind the launch field) and the width
// plus the grass beside it: these bounds keep it under about 160,000 cells (some 70 MB while it is
// built), more than three times the longest and widest shipped course.
constexpr float kMinLength = 50.0f;
// At the limits the grid has (120 + 80) / 2 = 100 columns and (3000 + 100 + 40) / 2 = 1570 rows,
// or 157,000 cells; raising a bound here raises that product.
constexpr float kMaxLength = 3000.0f;
constexpr float kMinWidth = 10.0f;
constexpr float kMaxWidth = 120.0f;
constexpr float kMinLaunchZ = -100.0f;
constexpr float kMaxLaunchZ = 1000.0f;
constexpr float kMinLaunchSize = 4.0f;
constexpr float kMaxLaunchSize = 100.0f;
constexpr std::size_t kMaxTerrainPoints = 1000;
constexpr float kMaxTerrainZ = 5000.0f;
constexpr float kMaxTerrainHeight = 100.0f;
constexpr int kMaxDecorations = 500;

}  // namespace

float CourseDesc::HeightAt(float z) const {
  if (terrain.empty())
    return 0.0f;
  if (z <= terrain.front().first)
    return terrain.front().second;
  if (z >= terrain.back().first)
    return terrain.back().second;
  // The returns above leave z strictly between the first and last points, so the search finds
  // neither begin nor end and upper - 1 is valid.
  auto upper = std::upper_bound(terrain.begin(), terrain.end(), z,
                                [](float value, const auto& point) { return value < point.first; });
  const auto& [z1, h1] = *upper;
  const auto& [z0, h0] = *(upper - 1);
  // Between (0, 0) and (40, 10), z = 10 gives t = 0.25, s = 0.146 and a height of about 1.46,
  // where a straight line would give 2.5.
  const float t = z1 > z0 ? (z - z0) / (z1 - z0) : 0.0f;
  // Cosine easing keeps the slope at zero on every point: rolling ground without kinks.
  const float s = 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
  return h0 + (h1 - h0) * s;
}

// Inside the corridor side is 0, so both additions vanish and the result equals HeightAt. With a
// width of 60, x = 40 gives side = 10: the bank adds 1.2 m and the roll between 0 and 1.5 m.
float CourseDesc::GroundHeight(float x, float z) const {
  const float side = std::max(0.0f, std::abs(x) - width * 0.5f);
  const float bank = side * side * 0.012f;
  const float roll = (std::sin(z * 0.09f + x * 0.2f) * 0.5f + 0.5f) * side * 0.15f;
  return HeightAt(z) + bank + roll;
}

CourseDesc ReadCourse(const JsonReader& course) {
  CourseDesc desc;
  desc.theme = course.OptionalEnum("theme", kThemes, desc.theme);
  desc.length = course.OptionalFloat("length", kMinLength, kMaxLength, desc.length);
  desc.width = course.OptionalFloat("width", kMinWidth, kMaxWidth, desc.width);
  const JsonReader launch = course.OptionalObject("launchField");
  desc.launchCenterZ =
      launch.OptionalFloat("centerZ", kMinLaunchZ, kMaxLaunchZ, desc.launchCenterZ);
  desc.launchLength =
      launch.OptionalFloat("length", kMinLaunchSize, kMaxLaunchSize, desc.launchLength);
  desc.launchWidth =
      launch.OptionalFloat("width", kMinLaunchSize, kMaxLaunchSize, desc.launchWidth);
  // This range is only a coarse limit; the check at the end ties the value to this course's own
  // launch field and length.
  desc.finishLineZ = course.OptionalFloat("finishLineZ", kMinLaunchZ, kMaxLength, desc.finishLineZ);
  desc.glider = course.OptionalString("glider", desc.glider);
  for (const JsonReader& point : course.OptionalArray("terrain", kMaxTerrainPoints)) {
    const std::vector<JsonReader> pair = point.Items(2, 2);
    // Keeps the indexing below in bounds when an entry is not a pair.
    if (pair.size() == 2) {
      desc.terrain.emplace_back(pair[0].AsFloat(-kMaxTerrainZ, kMaxTerrainZ),
                                pair[1].AsFloat(-kMaxTerrainHeight, kMaxTerrainHeight));
    }
  }
  // HeightAt searches by z, so the data may list its points in any order but they must be sorted
  // before use.
  std::sort(desc.terrain.begin(), desc.terrain.end());
  const JsonReader decorations = course.OptionalObject("decorations");
  desc.decorationSeed = decorations.OptionalInt<std::uint32_t>(
      "seed", 0, std::numeric_limits<std::uint32_t>::max(), 1);
  desc.trees = decorations.OptionalInt("trees", 0, kMaxDecorations, desc.trees);
  desc.rocks = decorations.OptionalInt("rocks", 0, kMaxDecorations, desc.rocks);
  desc.clouds = decorations.OptionalInt("clouds", 0, kMaxDecorations, desc.clouds);
  desc.hills = decorations.OptionalInt("hills", 0, kMaxDecorations, desc.hills);
  // Checked only while the reader is ok, as a rejected value would make the comparison
  // meaningless. Both ends are exclusive: with a length of 250, a finish at 250 fails.
  if (course.ok() && !(desc.finishLineZ > desc.launchCenterZ && desc.finishLineZ < desc.length)) {
    course.Member("finishLineZ")
        .Fail("the finish line must lie between the launch field and the end of the ground");
  }
  return desc;
}

engine::Result<CourseDesc> ParseCourse(const nlohmann::json& course, std::string source) {
  if (course.is_null())
    return engine::Result<CourseDesc>::Ok(CourseDesc{});
  const JsonReader reader = JsonReader(course, std::move(source)).AsObject(true);
  CourseDesc desc = ReadCourse(reader);
  if (!reader.ok())
    return engine::Result<CourseDesc>::Fail(reader.error());
  return engine::Result<CourseDesc>::Ok(std::move(desc));
}

}  // namespace loftwing::game

/*
 * Reads a course from JSON, checks it, and answers questions about its ground. ParseCourse wraps
 * ReadCourse, which fills a CourseDesc key by key and reports problems through the reader, so the
 * desc it returns counts only if the reader is still ok. The terrain is sorted while reading
 * because HeightAt searches it; GroundHeight builds on HeightAt, and PlacementPoints on
 * GroundHeight.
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
constexpr float kMaxLength = 3000.0f;
constexpr float kMinWidth = 10.0f;
constexpr float kMaxWidth = 120.0f;
// Together with the 40 m that the ground reaches behind the launch field and to each side, these
// give a largest ground of 3140 m by 200 m: 1570 by 100 cells, or 157,000.
constexpr float kMinLaunchZ = -100.0f;
constexpr float kMaxLaunchZ = 1000.0f;
constexpr float kMinLaunchSize = 4.0f;
constexpr float kMaxLaunchSize = 100.0f;
constexpr std::size_t kMaxTerrainPoints = 1000;
constexpr float kMaxTerrainZ = 5000.0f;
constexpr float kMaxTerrainHeight = 100.0f;
constexpr int kMaxDecorations = 500;

constexpr std::array<engine::JsonName<PlacementKind>, 4> kPlacementKinds{{
    {"coinLine", PlacementKind::CoinLine},
    {"coinArc", PlacementKind::CoinArc},
    {"bomb", PlacementKind::Bomb},
    {"flame", PlacementKind::Flame},
}};
constexpr std::size_t kMaxPlacements = 200;
constexpr float kMaxPlacementX = 60.0f;
constexpr float kMaxPlacementHeight = 100.0f;
constexpr int kMaxCoinsPerRun = 50;
constexpr float kMinCoinSpacing = 0.5f;
constexpr float kMaxCoinSpacing = 50.0f;
constexpr float kMaxArcRise = 50.0f;
constexpr int kMaxCoinValue = 1000;
// Coins hang where a glider flies; bombs and flames sit on the ground unless lifted.
constexpr float kCoinHeight = 6.0f;
constexpr float kArcRise = 4.0f;
constexpr int kCoinCount = 5;
constexpr int kCoinValue = 5;

bool isCoinRun(PlacementKind kind) {
  return kind == PlacementKind::CoinLine || kind == PlacementKind::CoinArc;
}

// Bombs and flames skip the coin keys and keep the struct's count of 1 and rise of 0, so later
// code can treat them as a run of one piece.
CoursePlacement readPlacement(const JsonReader& node) {
  CoursePlacement placement;
  placement.kind = node.RequiredEnum("kind", kPlacementKinds);
  placement.z = node.RequiredFloat("z", kMinLaunchZ, kMaxLength);
  placement.x = node.OptionalFloat("x", -kMaxPlacementX, kMaxPlacementX, 0.0f);
  const bool coins = isCoinRun(placement.kind);
  placement.height =
      node.OptionalFloat("height", 0.0f, kMaxPlacementHeight, coins ? kCoinHeight : 0.0f);
  if (coins) {
    placement.count = node.OptionalInt("count", 1, kMaxCoinsPerRun, kCoinCount);
    placement.spacing =
        node.OptionalFloat("spacing", kMinCoinSpacing, kMaxCoinSpacing, placement.spacing);
    if (placement.kind == PlacementKind::CoinArc)
      placement.rise = node.OptionalFloat("rise", 0.0f, kMaxArcRise, kArcRise);
    placement.value = node.OptionalInt("value", 0, kMaxCoinValue, kCoinValue);
  }
  return placement;
}

// A placement must stand on the ground beyond the launch field, inside the flying corridor.
void checkPlacement(const CourseDesc& desc, const CoursePlacement& placement,
                    const JsonReader& node) {
  // Five coins from z = 100 at 4 m end at 116; a single piece ends where it starts. Spacing is
  // positive, so checking the first and last piece covers the whole run.
  const float lastZ = placement.z + placement.spacing * static_cast<float>(placement.count - 1);
  if (placement.z < desc.launchCenterZ + desc.launchLength * 0.5f || lastZ > desc.length) {
    node.Member("z").Fail(
        "the placement must lie between the launch field and the end of the "
        "ground");
  } else if (std::abs(placement.x) > desc.width * 0.5f) {
    node.Member("x").Fail("the placement must lie inside the course's width");
  }
}

}  // namespace

// Needs terrain sorted by z. Before the first point and after the last, the height of that end
// point holds.
float CourseDesc::HeightAt(float z) const {
  if (terrain.empty())
    return 0.0f;
  if (z <= terrain.front().first)
    return terrain.front().second;
  if (z >= terrain.back().first)
    return terrain.back().second;
  // z now lies strictly between the first and last points, so the search finds a point that has
  // another before it, and z0 <= z < z1. Where two points share a z, the later one in the list
  // starts the next stretch.
  auto upper = std::upper_bound(terrain.begin(), terrain.end(), z,
                                [](float value, const auto& point) { return value < point.first; });
  const auto& [z1, h1] = *upper;
  const auto& [z0, h0] = *(upper - 1);
  const float t = z1 > z0 ? (z - z0) / (z1 - z0) : 0.0f;
  // Cosine easing keeps the slope at zero on every point: rolling ground without kinks.
  const float s = 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
  // Between (0, 0) and (100, 10), z = 25 gives t = 0.25 and s of about 0.146, so a height near
  // 1.46 rather than the 2.5 of a straight line.
  return h0 + (h1 - h0) * s;
}

float CourseDesc::GroundHeight(float x, float z) const {
  // Distance beyond the corridor's edge, 0 inside it. Both terms below scale with it, so the banks
  // meet the corridor without a step.
  const float side = std::max(0.0f, std::abs(x) - width * 0.5f);
  const float bank = side * side * 0.012f;
  // The sine is shifted into 0 to 1, so the roll only adds height. On a 60 m wide course, x = 40
  // is 10 m out: the bank adds 1.2 m and the roll up to 1.5 m more.
  const float roll = (std::sin(z * 0.09f + x * 0.2f) * 0.5f + 0.5f) * side * 0.15f;
  return HeightAt(z) + bank + roll;
}

std::vector<glm::vec3> CourseDesc::PlacementPoints(const CoursePlacement& placement) const {
  std::vector<glm::vec3> points;
  points.reserve(static_cast<std::size_t>(placement.count));
  for (int i = 0; i < placement.count; ++i) {
    const float z = placement.z + placement.spacing * static_cast<float>(i);
    // An arc's coins rise on a half sine: the middle one at the top, the ends at `height`.
    const float along = placement.count > 1
                            ? static_cast<float>(i) / static_cast<float>(placement.count - 1)
                            : 0.5f;
    // Five coins with a rise of 4 are lifted by 0, 2.83, 4, 2.83 and 0. A lone coin counts as the
    // middle and gets the full rise, which also avoids dividing by zero; a straight line has a
    // rise of 0.
    const float lift = placement.rise * std::sin(along * std::numbers::pi_v<float>);
    // The ground is sampled at each piece's own z, so a run follows the slopes instead of keeping
    // the first coin's level.
    points.emplace_back(placement.x, GroundHeight(placement.x, z) + placement.height + lift, z);
  }
  return points;
}

// The order matters: the finish line check needs the length and launch field, and the placement
// checks need those and the width, so they are read first.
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
  desc.finishLineZ = course.OptionalFloat("finishLineZ", kMinLaunchZ, kMaxLength, desc.finishLineZ);
  desc.glider = course.OptionalString("glider", desc.glider);
  for (const JsonReader& point : course.OptionalArray("terrain", kMaxTerrainPoints)) {
    const std::vector<JsonReader> pair = point.Items(2, 2);
    // Items may come back without two entries after a bad point; indexing it then would read past
    // the end.
    if (pair.size() == 2) {
      desc.terrain.emplace_back(pair[0].AsFloat(-kMaxTerrainZ, kMaxTerrainZ),
                                pair[1].AsFloat(-kMaxTerrainHeight, kMaxTerrainHeight));
    }
  }
  // Points may be listed in any order in the data, but HeightAt's search depends on ascending z.
  // Equal z values are ordered by height.
  std::sort(desc.terrain.begin(), desc.terrain.end());
  const JsonReader decorations = course.OptionalObject("decorations");
  desc.decorationSeed = decorations.OptionalInt<std::uint32_t>(
      "seed", 0, std::numeric_limits<std::uint32_t>::max(), 1);
  desc.trees = decorations.OptionalInt("trees", 0, kMaxDecorations, desc.trees);
  desc.rocks = decorations.OptionalInt("rocks", 0, kMaxDecorations, desc.rocks);
  desc.clouds = decorations.OptionalInt("clouds", 0, kMaxDecorations, desc.clouds);
  desc.hills = decorations.OptionalInt("hills", 0, kMaxDecorations, desc.hills);
  // Checked only if nothing has failed so far, since the values compared here could otherwise be
  // wrong. Defaults are checked too: a course 150 m long must give its own finishLineZ, as the
  // default of 200 lies beyond its end.
  if (course.ok() && !(desc.finishLineZ > desc.launchCenterZ && desc.finishLineZ < desc.length)) {
    course.Member("finishLineZ")
        .Fail("the finish line must lie between the launch field and the end of the ground");
  }
  for (const JsonReader& node : course.OptionalArray("placements", kMaxPlacements)) {
    const CoursePlacement placement = readPlacement(node);
    // A failure anywhere in the course ends the loop, so a placement that was misread is neither
    // checked nor kept.
    if (!course.ok())
      break;
    checkPlacement(desc, placement, node);
    desc.placements.push_back(placement);
  }
  return desc;
}

engine::Result<CourseDesc> ParseCourse(const nlohmann::json& course, std::string source) {
  // No course data is not an error: it gives the default course without any reading or checks.
  if (course.is_null())
    return engine::Result<CourseDesc>::Ok(CourseDesc{});
  const JsonReader reader = JsonReader(course, std::move(source)).AsObject(true);
  CourseDesc desc = ReadCourse(reader);
  // ReadCourse returns a desc even after a failure, so the reader's state decides whether it is
  // passed on.
  if (!reader.ok())
    return engine::Result<CourseDesc>::Fail(reader.error());
  return engine::Result<CourseDesc>::Ok(std::move(desc));
}

}  // namespace loftwing::game

/*
 * Turns a CourseDesc into scene objects under one root. The ground is sampled once into a grid of
 * heights that both the mesh and the collider use, so what is seen and what is hit agree. Launch
 * marks, distance markers, the gate's pieces and decorations are gathered in one CourseScenery,
 * which is finished after they have all been added; placements come last, straight into the scene.
 */
#include "game/world/course/course_builder.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/world/course/course_palette.h"
#include "game/world/course/course_placements.h"
#include "game/world/course/course_props.h"
#include "game/world/course/course_scenery.h"

namespace loftwing::game {
namespace {

using engine::GameObject;
using engine::Scene;

constexpr float kCell = 2.0f;
// Ground reaches a little behind the launch field, so the pull-back stays over grass.
constexpr float kBehindLaunch = 40.0f;
constexpr float kStripePeriod = 10.0f;
// Grass beside the course, where the trees and rocks stand.
constexpr float kSideMargin = 40.0f;
// Flat grass out to the horizon, so the world fades into fog instead of ending.
constexpr float kBackdropSize = 4000.0f;

// Sampled ground: heights are stored row by row along z, each row running from -halfWidth to
// +halfWidth in x. There is one more point than cells each way, so (columns + 1) * (rows + 1)
// heights.
struct GroundGrid {
  float startZ = 0.0f;
  float halfWidth = 0.0f;
  int columns = 1;
  int rows = 1;
  std::vector<float> heights;
};

GroundGrid makeGrid(const CourseDesc& desc) {
  GroundGrid grid;
  grid.startZ = desc.launchCenterZ - kBehindLaunch;
  // With the default course, (60 + 80) / 2 gives 70 columns and (250 + 40) / 2 gives 145 rows, so
  // 71 * 146 = 10,366 heights. Rounding up makes the grid cover the whole area.
  grid.columns =
      std::max(1, static_cast<int>(std::ceil((desc.width + 2.0f * kSideMargin) / kCell)));
  grid.rows = std::max(1, static_cast<int>(std::ceil((desc.length - grid.startZ) / kCell)));
  // Taken from the rounded column count rather than the course width, so the grid stays centred on
  // x = 0.
  grid.halfWidth = static_cast<float>(grid.columns) * kCell * 0.5f;
  grid.heights.reserve(static_cast<std::size_t>((grid.columns + 1) * (grid.rows + 1)));
  for (int row = 0; row <= grid.rows; ++row) {
    const float z = grid.startZ + static_cast<float>(row) * kCell;
    for (int column = 0; column <= grid.columns; ++column) {
      const float x = static_cast<float>(column) * kCell - grid.halfWidth;
      grid.heights.push_back(desc.GroundHeight(x, z));
    }
  }
  return grid;
}

bool onLaunchField(const CourseDesc& desc, const glm::vec3& p) {
  return std::abs(p.x) <= desc.launchWidth * 0.5f &&
         std::abs(p.z - desc.launchCenterZ) <= desc.launchLength * 0.5f;
}

void addGround(Scene& scene, engine::Transform& course, const CourseDesc& desc) {
  const GroundGrid grid = makeGrid(desc);
  const float halfWidth = grid.halfWidth;
  GameObject& ground = scene.CreateObject("Ground", &course);
  ground.setTag(kGroundTag);
  // The strip's own coordinates start at 0 in its corner; this offset puts that corner at the
  // grid's first sample.
  ground.transform().SetLocalPosition({-halfWidth, 0.0f, grid.startZ});

  engine::TerrainStripDesc strip;
  strip.columns = grid.columns;
  strip.rows = grid.rows;
  strip.cellSizeX = kCell;
  strip.cellSizeZ = kCell;
  strip.heights = grid.heights;
  // Cells arrive in the strip's coordinates, so the object's offset is added back before they are
  // compared with the course. desc is held by reference, so this function must not be kept longer
  // than desc.
  strip.colorAt = [&desc, halfWidth, startZ = grid.startZ](const glm::vec3& cell) -> engine::Color {
    const glm::vec3 world(cell.x - halfWidth, cell.y, cell.z + startZ);
    if (onLaunchField(desc, world))
      return course_palette::kLaunchPad;
    // Bands across the course, 5 m each: z = 3 is plain and z = 7 striped. Because of abs the
    // pattern mirrors at z = 0, where the plain band runs from -5 to 5.
    const bool stripe = std::fmod(std::abs(world.z), kStripePeriod) >= kStripePeriod * 0.5f;
    return stripe ? course_palette::kGrassStripe : course_palette::kGrass;
  };
  // The ground only receives shadows; as a caster it would waste the shadow map on itself.
  ground.AddComponent<engine::MeshRenderer>(engine::MakeTerrainStrip(strip), engine::Material{})
      .castShadows = false;
  // The collider takes counts of points, not cells, and the full size in metres; both must match
  // the mesh above.
  ground.AddComponent<engine::TerrainCollider>().SetHeights(
      grid.columns + 1, grid.rows + 1, grid.heights,
      {static_cast<float>(grid.columns) * kCell, static_cast<float>(grid.rows) * kCell});

  GameObject& backdrop = scene.CreateObject("Backdrop", &course);
  // Lowered by 0.3 so that it does not share a height with flat ground at 0.
  backdrop.transform().SetLocalPosition({0.0f, -0.3f, desc.length * 0.5f});
  engine::Material grass;
  grass.color = course_palette::kGrass;
  auto& far = backdrop.AddComponent<engine::MeshRenderer>(
      engine::MakePlane(kBackdropSize, kBackdropSize), grass);
  far.castShadows = false;
}

// White corner marks on the launch pad, as on a painted field.
void addLaunchMarks(const CourseDesc& desc, CourseScenery& scenery) {
  const auto mark = engine::MakeBox({0.3f, 0.04f, 2.0f});
  const auto across = engine::MakeBox({2.0f, 0.04f, 0.3f});
  const float hx = desc.launchWidth * 0.5f;
  const float hz = desc.launchLength * 0.5f;
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sz : {-1.0f, 1.0f}) {
      const float z = desc.launchCenterZ + sz * hz;
      const float y = desc.HeightAt(z) + 0.03f;
      // Each bar is moved inward by half its size so its outer edges meet the field's: on a 14 by
      // 24 field the long bar is centred at x = 6.85, z = 11 and the cross bar at x = 6, z =
      // 11.85.
      scenery.AddSolid(*mark, Place({sx * (hx - 0.15f), y, z - sz * 1.0f}), course_palette::kWhite);
      scenery.AddSolid(*across, Place({sx * (hx - 1.0f), y, z - sz * 0.15f}),
                       course_palette::kWhite);
    }
  }
}

}  // namespace

GameObject& BuildCourse(Scene& scene, engine::Transform* parent, const CourseDesc& desc) {
  GameObject& course = scene.CreateObject("Course", parent);
  CourseScenery scenery;
  addGround(scene, course.transform(), desc);
  addLaunchMarks(desc, scenery);
  AddDistanceMarkers(desc, scenery);
  AddFinishGate(scene, course.transform(), desc, scenery);
  AddDecorations(desc, scenery);
  // Must follow every call that adds to scenery; a new source of pieces belongs above this line.
  scenery.Finish(scene, course.transform());
  AddPlacements(scene, course.transform(), desc);
  return course;
}

}  // namespace loftwing::game

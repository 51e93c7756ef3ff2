/*
 * Lays out the finish gate, the distance markers and the seeded decorations of a course. Static
 * pieces are appended to the scenery batches passed in, so these functions must run before the
 * batches are turned into objects. Heights of the gate, markers, trees and rocks come from the
 * course description, so they follow its ground. The gate also creates live objects under the
 * course, for the trigger and its visible pane.
 */
#include "game/world/course/course_props.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/world/course/course_builder.h"
#include "game/world/course/course_palette.h"
#include "game/world/course/finish_line.h"

namespace loftwing::game {
namespace {

using engine::GameObject;

constexpr float kMarkerSpacing = 50.0f;
// Posts stand at x = -9 and x = 9; the banner and the glass pane take their 18 m width from this
// too.
constexpr float kGateHalfWidth = 9.0f;
constexpr float kGateHeight = 9.0f;
// The finish trigger reaches far beyond the corridor and the highest climb a glider makes, and
// deep enough that the fastest glider sold (about 115 m/s, 2.3 m a 50 Hz step) cannot step over
// it: a flight past the line, over the banks or high above the gate, still finishes.
constexpr float kTriggerHeight = 400.0f;
// Added on both sides of the course: one 40 m wide gets a trigger 440 m wide.
constexpr float kTriggerMargin = 200.0f;
constexpr float kTriggerDepth = 8.0f;

// Seven-segment digits built from boxes: readable from afar without a font in the 3D world. The
// number is centred on `board`, in front of it (towards -z, where the glider comes from).
void addNumber(CourseScenery& scenery, const glm::mat4& board, int value) {
  // Segments a-g as (centre x, centre y, horizontal) on a 1 x 2 m digit cell.
  struct Segment {
    float x, y;
    bool horizontal;
  };
  static constexpr std::array<Segment, 7> kSegments = {{{0.5f, 2.0f, true},
                                                        {1.0f, 1.5f, false},
                                                        {1.0f, 0.5f, false},
                                                        {0.5f, 0.0f, true},
                                                        {0.0f, 0.5f, false},
                                                        {0.0f, 1.5f, false},
                                                        {0.5f, 1.0f, true}}};
  // Bit s of an entry lights segment s of kSegments, so the order of that table must not change
  // without this one.
  static constexpr std::array<std::uint8_t, 10> kDigits = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                           0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const engine::MeshPtr horizontal = engine::MakeBox({0.9f, 0.22f, 0.1f});
  const engine::MeshPtr vertical = engine::MakeBox({0.22f, 0.9f, 0.1f});
  const std::string text = std::to_string(value);
  const float advance = 1.5f;
  // A digit cell is 1 m wide and the advance leaves a 0.5 m gap, so n digits span 1.5n - 0.5 m.
  // "150" spans 4 m and starts at x = -2.
  const float left = -0.5f * (advance * static_cast<float>(text.size()) - 0.5f);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The value must not be negative: a minus sign would index outside the table. The markers pass
    // multiples of 50, starting at 50.
    const std::uint8_t lit = kDigits[static_cast<std::size_t>(text[i] - '0')];
    for (std::size_t s = 0; s < kSegments.size(); ++s) {
      if ((lit & (1u << s)) == 0)
        continue;
      const Segment& segment = kSegments[s];
      // Cells run from 0 to 2 m in height, so taking off 1 centres them on the board. The bars are
      // 0.1 m deep and reach from z = -0.17 to -0.07, just clear of the board's face at -0.06.
      const glm::vec3 at(left + advance * static_cast<float>(i) + segment.x, segment.y - 1.0f,
                         -0.12f);
      scenery.AddSolid(segment.horizontal ? *horizontal : *vertical, board * Place(at),
                       course_palette::kDark);
    }
  }
}

// The size is part of the tree's matrix, so the offsets of trunk and crown grow with it and the
// two stay joined. The variant changes the foliage colour, not the shape.
void addTree(CourseScenery& scenery, const CourseDesc& desc, const glm::vec3& at, float size,
             int variant) {
  const engine::MeshPtr trunk = engine::MakeCylinder(0.35f, 2.0f, 6);
  const engine::MeshPtr crown = engine::MakeCone(1.8f, 4.5f, 7);
  const glm::mat4 tree = Place(at, glm::vec3(0.0f), glm::vec3(size));
  scenery.AddSolid(*trunk, tree * Place({0.0f, 1.0f, 0.0f}), course_palette::kTrunk);
  scenery.AddSolid(*crown, tree * Place({0.0f, 4.2f, 0.0f}),
                   course_palette::Foliage(desc.theme, variant));
}

}  // namespace

// Posts and banner go into the batch at course coordinates, while the trigger and the pane are
// children of a gate object. Both halves start from `base` and line up only as long as they share
// it.
void AddFinishGate(engine::Scene& scene, engine::Transform& course, const CourseDesc& desc,
                   CourseScenery& scenery) {
  const glm::vec3 base(0.0f, desc.HeightAt(desc.finishLineZ), desc.finishLineZ);
  const engine::MeshPtr post = engine::MakeCylinder(0.35f, kGateHeight, 10);
  for (const float side : {-1.0f, 1.0f}) {
    scenery.AddSolid(*post, Place(base + glm::vec3(side * kGateHalfWidth, kGateHeight * 0.5f, 0)),
                     course_palette::kPost);
  }
  // A chequered banner between the posts, two rows of squares.
  const engine::MeshPtr square = engine::MakeBox({0.9f, 0.9f, 0.15f});
  // 18 / 0.9 gives 20 squares. The first is centred at -0.9 * 19 / 2 = -8.55, so its outer edge
  // meets the post's centre line at -9.
  const int squares = static_cast<int>(2.0f * kGateHalfWidth / 0.9f);
  const float left = -0.9f * static_cast<float>(squares - 1) * 0.5f;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < squares; ++i) {
      // Adding the row shifts the colours by one square, so equal colours never sit above each
      // other.
      const bool dark = (i + row) % 2 == 0;
      // Rows are counted from the top: centres at 8.55 and 7.65 m, with the upper edge level with
      // the gate's height.
      const glm::vec3 at(left + 0.9f * static_cast<float>(i), kGateHeight - 0.45f - 0.9f * row, 0);
      scenery.AddSolid(*square, Place(base + at),
                       dark ? course_palette::kDark : course_palette::kWhite);
    }
  }

  GameObject& gate = scene.CreateObject("FinishGate", &course);
  gate.transform().SetLocalPosition(base);
  // The finish counts wherever the glider crosses the line, high or low, across the course.
  GameObject& trigger = scene.CreateObject("FinishTrigger", &gate.transform());
  trigger.setTag(kFinishLineTag);
  // The centre lies at 198 m, so the 400 m box reaches from 2 m below the ground at the line to
  // 398 m above it.
  trigger.transform().SetLocalPosition({0.0f, kTriggerHeight * 0.5f - 2.0f, 0.0f});
  trigger.AddComponent<FinishLine>();
  auto& volume = trigger.AddComponent<engine::BoxCollider>();
  volume.setSize({desc.width + 2.0f * kTriggerMargin, kTriggerHeight, kTriggerDepth});
  // The object stands on the line (the progress bar reads its position); the volume's near face
  // a metre short of it, as the gate's posts are.
  volume.setCenter({0.0f, 0.0f, kTriggerDepth * 0.5f - 1.0f});
  // As a trigger the volume reports the glider without stopping it.
  volume.setIsTrigger(true);

  // The pane is double sided so that it still shows from behind, once the glider is through.
  engine::Material glass;
  glass.color = course_palette::kFinishVolume;
  glass.lit = false;
  glass.doubleSided = true;
  GameObject& shown = scene.CreateObject("FinishVolume", &gate.transform());
  shown.transform().SetLocalPosition({0.0f, kGateHeight * 0.5f, 0.0f});
  auto& renderer = shown.AddComponent<engine::MeshRenderer>(
      engine::MakeBox({2.0f * kGateHalfWidth, kGateHeight, 0.6f}), glass);
  // With shadows on, the clear pane would darken the ground like a solid wall.
  renderer.castShadows = false;
  renderer.receiveShadows = false;
}

void AddDistanceMarkers(const CourseDesc& desc, CourseScenery& scenery) {
  const engine::MeshPtr post = engine::MakeCylinder(0.15f, 3.0f, 6);
  const engine::MeshPtr board = engine::MakeBox({5.0f, 2.8f, 0.12f});
  const float x = desc.width * 0.5f + 2.0f;
  // With launchCenterZ 10 and length 200, markers stand at z = 60, 110 and 160 and read 50, 100
  // and 150; the next, at 210, is past the end.
  for (float distance = kMarkerSpacing; desc.launchCenterZ + distance < desc.length;
       distance += kMarkerSpacing) {
    const float z = desc.launchCenterZ + distance;
    const glm::mat4 marker = Place({x, desc.GroundHeight(x, z), z});
    scenery.AddSolid(*post, marker * Place({0.0f, 1.5f, 0.0f}), course_palette::kPost);
    // The board is 2.8 m high, so its lower edge is at 2.8 m and hides the top of the 3 m post.
    const glm::mat4 sign = marker * Place({0.0f, 4.2f, 0.0f});
    scenery.AddSolid(*board, sign, course_palette::kWhite);
    addNumber(scenery, sign, static_cast<int>(distance));
  }
}

// One generator serves trees, rocks, clouds and hills in that order. Adding, removing or
// reordering a draw, or changing a count, moves everything placed after it on each course that has
// decorations.
void AddDecorations(const CourseDesc& desc, CourseScenery& scenery) {
  engine::Random random(desc.decorationSeed);
  const float edge = desc.width * 0.5f;
  auto besideCourse = [&](float near, float far) {
    const float side = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float z = random.Range(desc.launchCenterZ, desc.length);
    const float x = side * (edge + random.Range(near, far));
    // Sunk by 0.2 m so that no gap shows under the base on sloping ground.
    return glm::vec3(x, desc.GroundHeight(x, z) - 0.2f, z);
  };
  for (int i = 0; i < desc.trees; ++i) {
    const glm::vec3 at = besideCourse(2.0f, 30.0f);
    addTree(scenery, desc, at, random.Range(0.8f, 1.5f), i);
  }
  const engine::MeshPtr rock = engine::MakeSphere(1.0f, 0);
  // The extra rocks use up more draws, so the same seed places clouds and hills differently in the
  // Rocky theme.
  const int rocks = desc.theme == CourseTheme::Rocky ? desc.rocks * 2 : desc.rocks;
  for (int i = 0; i < rocks; ++i) {
    const glm::vec3 at = besideCourse(1.0f, 30.0f);
    const float size = random.Range(0.6f, 1.8f);
    const float turn = random.Range(0.0f, 360.0f);
    // Size 1 gives a flattened ball with radii 1.3, 0.7 and 1. Its centre sits at the point, so
    // the lower half is buried, and the turn keeps the long sides from lining up.
    scenery.AddSolid(*rock, Place(at, {0.0f, turn, 0.0f}, {size * 1.3f, size * 0.7f, size}),
                     course_palette::kRock);
  }
  const engine::MeshPtr puff = engine::MakeSphere(1.0f, 1);
  for (int i = 0; i < desc.clouds; ++i) {
    const float x = random.Range(-90.0f, 90.0f);
    const float y = random.Range(28.0f, 55.0f);
    const float z = random.Range(desc.launchCenterZ, desc.length + 150.0f);
    // Three flattened balls 3.5 m apart, the middle one larger; their radii of 3.2 and 4.5 m
    // overlap, so they read as one cloud.
    for (int p = 0; p < 3; ++p) {
      const float r = p == 1 ? 4.5f : 3.2f;
      scenery.AddCloud(*puff, Place({x + 3.5f * static_cast<float>(p - 1), y, z}, glm::vec3(0.0f),
                                    {r, r * 0.45f, r}));
    }
  }
  const engine::MeshPtr hill = engine::MakeSphere(1.0f, 1);
  for (int i = 0; i < desc.hills; ++i) {
    // Sides alternate instead of being drawn, so both get an equal share of hills, give or take
    // one.
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float radius = random.Range(30.0f, 70.0f);
    const float x = side * (edge + 90.0f + random.Range(0.0f, 120.0f));
    const float z = random.Range(desc.launchCenterZ, desc.length + 200.0f);
    // The centre is below y = 0, so only a cap shows: a radius of 40 puts it at -22 and the top at
    // 18.
    scenery.AddFar(*hill,
                   Place({x, -radius * 0.55f, z}, glm::vec3(0.0f), {radius * 1.6f, radius, radius}),
                   course_palette::Hill(desc.theme));
  }
}

}  // namespace loftwing::game

#include "game/world/course/course_props.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/flight/finish_line.h"
#include "game/world/course/course_builder.h"
#include "game/world/course/course_palette.h"

namespace loftwing::game {
namespace {

using engine::GameObject;
using engine::Material;
using engine::Scene;
using engine::Transform;

constexpr float kMarkerSpacing = 50.0f;
constexpr float kGateHalfWidth = 9.0f;
constexpr float kGateHeight = 9.0f;
constexpr float kTriggerHeight = 60.0f;

Material colored(engine::Color color) {
  Material material;
  material.color = color;
  return material;
}

GameObject& addMesh(Scene& scene, Transform& parent, const char* name, engine::MeshPtr mesh,
                    const Material& material, const glm::vec3& position) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.transform().SetLocalPosition(position);
  object.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
  return object;
}

// Seven-segment digits built from boxes: readable from afar without a font in the 3D world.
void addNumber(Scene& scene, Transform& board, int value) {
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
  static constexpr std::array<std::uint8_t, 10> kDigits = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                           0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const std::string text = std::to_string(value);
  const auto horizontal = engine::MakeBox({0.9f, 0.22f, 0.1f});
  const auto vertical = engine::MakeBox({0.22f, 0.9f, 0.1f});
  const Material ink = colored(course_palette::kDark);
  const float advance = 1.5f;
  const float left = -0.5f * (advance * static_cast<float>(text.size()) - 0.5f);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t lit = kDigits[static_cast<std::size_t>(text[i] - '0')];
    for (std::size_t s = 0; s < kSegments.size(); ++s) {
      if ((lit & (1u << s)) == 0)
        continue;
      const Segment& segment = kSegments[s];
      addMesh(scene, board, "Segment", segment.horizontal ? horizontal : vertical, ink,
              {left + advance * static_cast<float>(i) + segment.x, segment.y - 1.0f, -0.12f})
          .GetComponent<engine::MeshRenderer>()
          ->castShadows = false;
    }
  }
}

void addTree(Scene& scene, Transform& parent, const CourseDesc& desc, const glm::vec3& at,
             float size, int variant) {
  GameObject& tree = scene.CreateObject("Tree", &parent);
  tree.transform().SetLocalPosition(at);
  tree.transform().SetLocalScale(glm::vec3(size));
  addMesh(scene, tree.transform(), "Trunk", engine::MakeCylinder(0.35f, 2.0f, 6),
          colored(course_palette::kTrunk), {0.0f, 1.0f, 0.0f});
  addMesh(scene, tree.transform(), "Crown", engine::MakeCone(1.8f, 4.5f, 7),
          colored(course_palette::Foliage(desc.theme, variant)), {0.0f, 4.2f, 0.0f});
}

}  // namespace

void AddFinishGate(Scene& scene, Transform& course, const CourseDesc& desc) {
  const float z = desc.finishLineZ;
  const float ground = desc.HeightAt(z);
  GameObject& gate = scene.CreateObject("FinishGate", &course);
  gate.transform().SetLocalPosition({0.0f, ground, z});
  const auto post = engine::MakeCylinder(0.35f, kGateHeight, 10);
  for (const float side : {-1.0f, 1.0f}) {
    addMesh(scene, gate.transform(), "Post", post, colored(course_palette::kPost),
            {side * kGateHalfWidth, kGateHeight * 0.5f, 0.0f});
  }
  // A chequered banner between the posts, two rows of squares.
  const auto square = engine::MakeBox({0.9f, 0.9f, 0.15f});
  const int squares = static_cast<int>(2.0f * kGateHalfWidth / 0.9f);
  const float left = -0.9f * static_cast<float>(squares - 1) * 0.5f;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < squares; ++i) {
      const bool dark = (i + row) % 2 == 0;
      addMesh(scene, gate.transform(), "Banner", square,
              colored(dark ? course_palette::kDark : course_palette::kWhite),
              {left + 0.9f * static_cast<float>(i), kGateHeight - 0.45f - 0.9f * row, 0.0f});
    }
  }
  // The finish counts wherever the glider crosses the line, high or low, across the course.
  GameObject& trigger = scene.CreateObject("FinishTrigger", &gate.transform());
  trigger.setTag(kFinishLineTag);
  trigger.transform().SetLocalPosition({0.0f, kTriggerHeight * 0.5f - 2.0f, 0.0f});
  trigger.AddComponent<FinishLine>();
  auto& volume = trigger.AddComponent<engine::BoxCollider>();
  volume.setSize({desc.width, kTriggerHeight, 2.0f});
  volume.setIsTrigger(true);
  Material glass = colored(course_palette::kFinishVolume);
  glass.lit = false;
  glass.doubleSided = true;
  GameObject& shown = addMesh(scene, gate.transform(), "FinishVolume",
                              engine::MakeBox({2.0f * kGateHalfWidth, kGateHeight, 0.6f}), glass,
                              {0.0f, kGateHeight * 0.5f, 0.0f});
  auto* renderer = shown.GetComponent<engine::MeshRenderer>();
  renderer->castShadows = false;
  renderer->receiveShadows = false;
}

void AddDistanceMarkers(Scene& scene, Transform& course, const CourseDesc& desc) {
  const auto post = engine::MakeCylinder(0.15f, 3.0f, 6);
  const auto board = engine::MakeBox({5.0f, 2.8f, 0.12f});
  const float x = desc.width * 0.5f + 2.0f;
  for (float distance = kMarkerSpacing; desc.launchCenterZ + distance < desc.length;
       distance += kMarkerSpacing) {
    const float z = desc.launchCenterZ + distance;
    GameObject& marker = scene.CreateObject("DistanceMarker", &course);
    marker.transform().SetLocalPosition({x, desc.GroundHeight(x, z), z});
    addMesh(scene, marker.transform(), "Post", post, colored(course_palette::kPost),
            {0.0f, 1.5f, 0.0f});
    GameObject& sign = addMesh(scene, marker.transform(), "Sign", board,
                               colored(course_palette::kWhite), {0.0f, 4.2f, 0.0f});
    addNumber(scene, sign.transform(), static_cast<int>(distance));
  }
}

void AddDecorations(Scene& scene, Transform& course, const CourseDesc& desc) {
  engine::Random random(desc.decorationSeed);
  GameObject& props = scene.CreateObject("Decorations", &course);
  const float edge = desc.width * 0.5f;
  auto besideCourse = [&](float near, float far) {
    const float side = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float z = random.Range(desc.launchCenterZ, desc.length);
    const float x = side * (edge + random.Range(near, far));
    return glm::vec3(x, desc.GroundHeight(x, z) - 0.2f, z);
  };
  for (int i = 0; i < desc.trees; ++i) {
    addTree(scene, props.transform(), desc, besideCourse(2.0f, 30.0f), random.Range(0.8f, 1.5f), i);
  }
  const auto rockMesh = engine::MakeSphere(1.0f, 0);
  const int rocks = desc.theme == CourseTheme::Rocky ? desc.rocks * 2 : desc.rocks;
  for (int i = 0; i < rocks; ++i) {
    GameObject& rock = addMesh(scene, props.transform(), "Rock", rockMesh,
                               colored(course_palette::kRock), besideCourse(1.0f, 30.0f));
    const float size = random.Range(0.6f, 1.8f);
    rock.transform().SetLocalScale({size * 1.3f, size * 0.7f, size});
    rock.transform().SetLocalEulerAngles({0.0f, random.Range(0.0f, 360.0f), 0.0f});
  }
  Material cloud = colored(course_palette::kWhite);
  cloud.flatShading = false;
  cloud.lit = false;
  const auto puff = engine::MakeSphere(1.0f, 1);
  for (int i = 0; i < desc.clouds; ++i) {
    const glm::vec3 at(random.Range(-90.0f, 90.0f), random.Range(28.0f, 55.0f),
                       random.Range(desc.launchCenterZ, desc.length + 150.0f));
    GameObject& group = scene.CreateObject("Cloud", &props.transform());
    group.transform().SetLocalPosition(at);
    for (int p = 0; p < 3; ++p) {
      GameObject& part =
          addMesh(scene, group.transform(), "Puff", puff, cloud, {3.5f * (p - 1), 0.0f, 0.0f});
      const float r = p == 1 ? 4.5f : 3.2f;
      part.transform().SetLocalScale({r, r * 0.45f, r});
      part.GetComponent<engine::MeshRenderer>()->castShadows = false;
    }
  }
  const auto hillMesh = engine::MakeSphere(1.0f, 1);
  for (int i = 0; i < desc.hills; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float radius = random.Range(30.0f, 70.0f);
    GameObject& hill = addMesh(scene, props.transform(), "Hill", hillMesh,
                               colored(course_palette::Hill(desc.theme)),
                               {side * (edge + 90.0f + random.Range(0.0f, 120.0f)), -radius * 0.55f,
                                random.Range(desc.launchCenterZ, desc.length + 200.0f)});
    hill.transform().SetLocalScale({radius * 1.6f, radius, radius});
    hill.GetComponent<engine::MeshRenderer>()->castShadows = false;
  }
}

}  // namespace loftwing::game

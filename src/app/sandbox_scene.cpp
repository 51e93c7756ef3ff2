#include "app/sandbox_scene.h"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include "app/sandbox_glider.h"
#include "app/sandbox_hud.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/trail_renderer.h"

namespace loftwing::app {
namespace {

using namespace engine;

constexpr float kCourseHalfWidth = 34.0f;
constexpr float kCourseStart = -30.0f;
constexpr float kCourseLength = 460.0f;
constexpr float kCell = 2.0f;
constexpr float kFinishZ = 120.0f;

// A repeatable hash in [0, 1) for scattering decorations without a random source.
float Hash(float x, float z) {
  const float h = std::sin(x * 12.9898f + z * 78.233f) * 43758.5453f;
  return h - std::floor(h);
}

// Flat where the course runs, rising into rolling banks on both sides.
float GroundHeight(float x, float z) {
  const float side = std::max(0.0f, std::abs(x) - 11.0f);
  const float bank = side * side * 0.035f;
  const float roll =
      side > 0.0f ? (std::sin(z * 0.09f + x * 0.2f) * 0.5f + 0.5f) * side * 0.18f : 0.0f;
  return bank + roll;
}

Color GroundColor(const glm::vec3& c) {
  const float grain = (Hash(c.x, c.z) - 0.5f) * 0.035f;
  if (std::abs(c.x) <= 4.0f && c.z >= -6.0f && c.z <= 6.0f)
    return HexColor(0xCFE8A9);
  if (std::abs(c.x) > 12.0f)
    return HexColor(0x74BF67) + Color(grain, grain * 1.5f, grain, 0.0f);
  const bool stripe = std::fmod(c.z - kCourseStart, 10.0f) >= 5.0f;
  return stripe ? HexColor(0x68B65C) : HexColor(0x7BC96F);
}

GameObject& Shape(Scene& scene, const char* name, MeshPtr mesh, const Material& material,
                  const glm::vec3& position, Transform* parent = nullptr) {
  GameObject& object = scene.CreateObject(name, parent);
  object.transform().SetLocalPosition(position);
  object.AddComponent<MeshRenderer>(std::move(mesh), material);
  return object;
}

Material Flat(std::uint32_t rgb) {
  Material material;
  material.color = HexColor(rgb);
  return material;
}

glm::mat4 Place(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f),
                const glm::vec3& scale = glm::vec3(1.0f)) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(QuatFromEuler(degrees)) *
         glm::scale(glm::mat4(1.0f), scale);
}

// Static props merged into one mesh per look, so the whole course draws in a handful of calls.
struct Scenery {
  MeshBuilder solid;   // lit, casts shadows
  MeshBuilder clouds;  // soft and glowing, no shadows
  MeshBuilder far;     // distant hills, no shadows
};

void BuildGround(Scene& scene, Scenery& scenery) {
  TerrainStripDesc desc;
  desc.columns = static_cast<int>(2.0f * kCourseHalfWidth / kCell);
  desc.rows = static_cast<int>(kCourseLength / kCell);
  desc.cellSizeX = kCell;
  desc.cellSizeZ = kCell;
  // The mesh is built at the object's origin, where the terrain collider starts too.
  const glm::vec3 corner(-kCourseHalfWidth, 0.0f, kCourseStart);
  for (int row = 0; row <= desc.rows; ++row) {
    for (int column = 0; column <= desc.columns; ++column) {
      const float x = corner.x + static_cast<float>(column) * kCell;
      const float z = corner.z + static_cast<float>(row) * kCell;
      desc.heights.push_back(GroundHeight(x, z));
    }
  }
  desc.colorAt = [corner](const glm::vec3& local) { return GroundColor(local + corner); };
  const MeshPtr strip = MakeTerrainStrip(desc);
  GameObject& ground = Shape(scene, "Ground", strip, Flat(0xFFFFFF), corner);
  ground.setTag("Plane");
  ground.GetComponent<MeshRenderer>()->castShadows = false;
  ground.AddComponent<TerrainCollider>().SetHeights(desc.columns + 1, desc.rows + 1, desc.heights,
                                                    {2.0f * kCourseHalfWidth, kCourseLength});

  // White corner marks of the launch pad.
  const MeshPtr mark = MakeBox({1.2f, 0.04f, 0.2f});
  const MeshPtr markSide = MakeBox({0.2f, 0.04f, 1.2f});
  const Color white = HexColor(0xFFFFFF);
  for (const float x : {-3.6f, 3.6f}) {
    for (const float z : {-5.6f, 5.6f}) {
      const float inX = x < 0 ? 0.5f : -0.5f;
      const float inZ = z < 0 ? 0.5f : -0.5f;
      scenery.solid.Append(*mark, Place({x + inX, 0.02f, z}), white);
      scenery.solid.Append(*markSide, Place({x, 0.02f, z + inZ}), white);
    }
  }
}

void BuildGate(Scene& scene, Scenery& scenery) {
  const glm::vec3 at(0, 0, kFinishZ);
  const MeshPtr post = MakeCylinder(0.3f, 6.5f, 10);
  for (const float x : {-6.5f, 6.5f}) {
    scenery.solid.Append(*post, Place(at + glm::vec3(x, 3.25f, 0)), HexColor(0xF4F6F8));
  }
  const MeshPtr square = MakeBox({0.8125f, 0.55f, 0.12f});
  for (int column = 0; column < 16; ++column) {
    for (int row = 0; row < 2; ++row) {
      const bool dark = (column + row) % 2 == 0;
      const glm::vec3 offset(-6.09f + 0.8125f * static_cast<float>(column),
                             5.6f + 0.55f * static_cast<float>(row), 0);
      scenery.solid.Append(*square, Place(at + offset), HexColor(dark ? 0x23303D : 0xFFFFFF));
    }
  }
  Material trigger;
  trigger.color = Color(1.0f, 1.0f, 1.0f, 0.22f);
  trigger.emissive = glm::vec3(0.12f);
  trigger.doubleSided = true;
  trigger.flatShading = false;
  GameObject& volume = Shape(scene, "FinishTrigger", MakeBox({13.0f, 5.0f, 0.6f}), trigger,
                             at + glm::vec3(0, 2.5f, 0));
  volume.setTag("Finish_Line");
  volume.GetComponent<MeshRenderer>()->castShadows = false;
}

void BuildDecorations(Scenery& scenery, SandboxHud& hud) {
  const MeshPtr trunk = MakeCylinder(0.22f, 1.4f, 6);
  const MeshPtr crown = MakeCone(1.3f, 3.0f, 7);
  const MeshPtr rock = MakeSphere(1.0f, 0);
  const MeshPtr cloud = MakeSphere(1.0f, 1);
  const MeshPtr post = MakeBox({0.18f, 1.6f, 0.18f});
  const MeshPtr flag = MakeWedge({0.05f, 0.5f, 0.7f});
  for (float z = kCourseStart + 6.0f; z < kCourseStart + kCourseLength - 10.0f; z += 9.0f) {
    for (const float side : {-1.0f, 1.0f}) {
      const float r = Hash(z, side);
      const float x = side * (15.0f + r * 15.0f);
      const float zz = z + (Hash(side, z) - 0.5f) * 6.0f;
      const glm::vec3 ground(x, GroundHeight(x, zz), zz);
      if (r < 0.72f) {
        const float s = 0.8f + Hash(x, zz) * 0.6f;
        scenery.solid.Append(*trunk, Place(ground + glm::vec3(0, 0.7f * s, 0), {}, glm::vec3(s)),
                             HexColor(0x9A6A48));
        scenery.solid.Append(*crown, Place(ground + glm::vec3(0, 2.6f * s, 0), {}, glm::vec3(s)),
                             HexColor(r < 0.36f ? 0x4FA35A : 0x5DB364));
      } else {
        scenery.solid.Append(
            *rock, Place(ground + glm::vec3(0, 0.2f, 0), {0, r * 360.0f, 0}, {1.3f, 0.7f, 1.0f}),
            HexColor(0xA7B0B8));
      }
    }
  }
  for (int i = 0; i < 9; ++i) {
    const float fi = static_cast<float>(i);
    const glm::vec3 at((Hash(fi, 3.0f) - 0.5f) * 90.0f, 28.0f + Hash(fi, 7.0f) * 14.0f,
                       20.0f + fi * 45.0f);
    for (int blob = 0; blob < 3; ++blob) {
      const float fb = static_cast<float>(blob);
      const float grow = blob == 1 ? 1.25f : 1.0f;
      scenery.clouds.Append(*cloud,
                            Place(at + glm::vec3(fb * 4.0f - 4.0f, blob == 1 ? 1.2f : 0.0f, 0), {},
                                  glm::vec3(4.5f, 2.2f, 3.2f) * grow));
    }
  }
  const MeshPtr hill = MakeSphere(1.0f, 1);
  for (int i = 0; i < 8; ++i) {
    const float fi = static_cast<float>(i);
    const glm::vec3 at((i % 2 == 0 ? -1.0f : 1.0f) * (60.0f + Hash(fi, 1.0f) * 30.0f), -4.0f,
                       160.0f + fi * 40.0f);
    scenery.far.Append(*hill, Place(at, {}, {30.0f + Hash(fi, 2.0f) * 20.0f, 18.0f, 26.0f}),
                       HexColor(0x86C77A));
  }
  for (int metres = 50; metres < 400; metres += 50) {
    for (const float side : {-1.0f, 1.0f}) {
      const float x = side * 9.0f;
      const float z = static_cast<float>(metres);
      scenery.solid.Append(*post, Place({x, 0.8f, z}), HexColor(0xFFFFFF));
      scenery.solid.Append(*flag, Place({x, 1.35f, z + 0.35f}), HexColor(0xFF8A3D));
    }
    hud.markers.push_back({{0.0f, 1.4f, static_cast<float>(metres)}, metres});
  }
}

void PlaceScenery(Scene& scene, Scenery& scenery) {
  Shape(scene, "Scenery", scenery.solid.Build(), Flat(0xFFFFFF), {0, 0, 0});
  Material puff;
  puff.emissive = glm::vec3(0.25f);
  Shape(scene, "Clouds", scenery.clouds.Build(), puff, {0, 0, 0})
      .GetComponent<MeshRenderer>()
      ->castShadows = false;
  Shape(scene, "Hills", scenery.far.Build(), Flat(0xFFFFFF), {0, 0, 0})
      .GetComponent<MeshRenderer>()
      ->castShadows = false;
}

SandboxGlider& BuildGlider(Scene& scene) {
  GameObject& glider = scene.CreateObject("Glider");
  glider.transform().SetPosition({0, 0.6f, 0});
  Transform* root = &glider.transform();
  Material body = Flat(0xF4F6F8);
  body.flatShading = false;
  Shape(scene, "Body", MakeBox({0.42f, 0.36f, 1.9f}), body, {0, 0, 0}, root)
      .AddComponent<BoxCollider>()
      .setSize({0.42f, 0.36f, 2.4f});
  GameObject& nose = Shape(scene, "Nose", MakeCone(0.26f, 0.6f, 8), body, {0, 0, 1.24f}, root);
  nose.transform().SetLocalEulerAngles({90, 0, 0});
  Shape(scene, "Wings", MakeBox({3.6f, 0.07f, 0.7f}), Flat(0xFF8A3D), {0, 0.12f, 0.25f}, root)
      .AddComponent<BoxCollider>()
      .setSize({3.6f, 0.14f, 0.7f});
  Shape(scene, "Stabiliser", MakeBox({1.3f, 0.06f, 0.36f}), Flat(0x3DA5FF), {0, 0.1f, -0.85f},
        root);
  Shape(scene, "Fin", MakeWedge({0.06f, 0.5f, 0.45f}), Flat(0x3DA5FF), {0, 0.38f, -0.82f}, root);
  auto& trail = glider.AddComponent<TrailRenderer>();
  trail.time = 0.9f;
  trail.startWidth = 0.35f;
  trail.startColor = Color(1.0f, 1.0f, 1.0f, 0.55f);
  trail.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  trail.emitting = false;
  auto& rigidbody = glider.AddComponent<Rigidbody>();
  rigidbody.setMass(4.0f);
  rigidbody.setDrag(0.05f);
  rigidbody.setAngularDrag(0.4f);
  return glider.AddComponent<SandboxGlider>();
}

ParticleSystem& BuildPuff(Scene& scene) {
  GameObject& object = scene.CreateObject("DustPuff");
  auto& puff = object.AddComponent<ParticleSystem>();
  puff.main.playOnAwake = false;
  puff.main.duration = 0.2f;
  puff.main.startLifetime = {1.2f, 2.4f};
  puff.main.startSpeed = {1.5f, 4.5f};
  puff.main.startSize = {0.5f, 1.0f};
  puff.main.startColor = HexColor(0xFFFFFF);
  puff.main.startColorAlt = HexColor(0xE9E2C8);
  puff.main.gravityModifier = -0.04f;
  puff.main.drag = 1.6f;
  puff.emission.rateOverTime = 0.0f;
  puff.emission.bursts = {{0.0f, 28}};
  puff.shape.shape = ParticleSystem::EmitterShape::Cone;
  puff.shape.angle = 70.0f;
  puff.shape.radius = 0.6f;
  puff.colorOverLifetime = {
      {0.0f, Color(1, 1, 1, 0.9f)}, {0.6f, Color(1, 1, 1, 0.6f)}, {1.0f, Color(1, 1, 1, 0.0f)}};
  puff.sizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 1.8f}};
  return puff;
}

void BuildCameras(Scene& scene, SandboxGlider& glider) {
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.setTag(Camera::kMainCameraTag);
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 55.0f;
  camera.farClipPlane = 600.0f;
  cameraObject.transform().SetPosition({0, 3.2f, -8.0f});
  cameraObject.transform().LookAt({0, 1.0f, 6.0f});
  auto& brain = cameraObject.AddComponent<CameraBrain>();
  brain.defaultBlend = {CameraBlend::Style::EaseInOut, 0.8f};

  GameObject& startView = scene.CreateObject("VcamStart");
  startView.transform().SetPosition({0, 3.2f, -8.0f});
  startView.transform().LookAt({0, 1.0f, 6.0f});
  auto& start = startView.AddComponent<VirtualCamera>();
  start.priority = 30;
  start.lens.fieldOfView = 55.0f;
  start.lens.farClipPlane = 600.0f;

  GameObject& chaseView = scene.CreateObject("VcamChase");
  auto& chase = chaseView.AddComponent<VirtualCamera>();
  chase.priority = 10;
  chase.lens.fieldOfView = 62.0f;
  chase.lens.farClipPlane = 600.0f;
  chase.followOffset = {2.5f, 4.0f, -9.0f};
  chase.followDamping = {0.4f, 0.5f, 0.3f};
  chase.lookAtOffset = {0.0f, 0.0f, 5.0f};
  chase.lookAtDamping = 0.2f;
  chase.SetFollow(&glider.transform());
  chase.SetLookAt(&glider.transform());

  Ref<VirtualCamera> chaseRef(&chase);
  Ref<TrailRenderer> trail(glider.gameObject().GetComponent<TrailRenderer>());
  glider.onLaunched = [chaseRef, trail] {
    if (VirtualCamera* view = chaseRef.get())
      view->priority = 40;
    if (TrailRenderer* t = trail.get())
      t->emitting = true;
  };
}

void BuildSandbox(Scene& scene) {
  GameObject& sun = scene.CreateObject("Sun");
  sun.transform().LookAt(glm::vec3(0.3f, -0.8f, 0.45f));
  auto& light = sun.AddComponent<Light>();
  light.intensity = 0.7f;
  light.shadowStrength = 0.6f;

  Scenery scenery;
  BuildGround(scene, scenery);
  BuildGate(scene, scenery);
  SandboxGlider& glider = BuildGlider(scene);
  ParticleSystem& puff = BuildPuff(scene);
  Ref<ParticleSystem> puffRef(&puff);
  Ref<TrailRenderer> trail(glider.gameObject().GetComponent<TrailRenderer>());
  glider.onLanded = [puffRef, trail](const glm::vec3& point) {
    if (ParticleSystem* p = puffRef.get()) {
      p->transform().SetPosition(point);
      p->Play();
    }
    if (TrailRenderer* t = trail.get())
      t->emitting = false;
  };
  BuildCameras(scene, glider);

  GameObject& hudObject = scene.CreateObject("Hud");
  auto& hud = hudObject.AddComponent<SandboxHud>();
  hud.glider = &glider;
  BuildDecorations(scenery, hud);
  PlaceScenery(scene, scenery);
}

}  // namespace

void RegisterSandboxScene(engine::Runtime& runtime) {
  runtime.scenes().Register(kSandboxSceneName, BuildSandbox);
}

}  // namespace loftwing::app

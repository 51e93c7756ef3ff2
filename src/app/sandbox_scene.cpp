/*
 * Assembles the sandbox in code: sun, course, glider, dust puff, cameras and HUD. After that the
 * glider's two callbacks drive the show. Launch raises the chase camera's priority and starts the
 * trail; landing moves the puff to the contact point, plays it and stops the trail. The glider is
 * built before the cameras and the HUD because both are wired to it.
 */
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
#include "game/world/course/course_builder.h"

namespace loftwing::app {
namespace {

using namespace engine;

// A short meadow course with its finish 120 m out, within reach of the sandbox's launch.
game::CourseDesc SandboxCourse() {
  game::CourseDesc course;
  course.length = 430.0f;
  course.width = 22.0f;
  course.launchLength = 12.0f;
  course.launchWidth = 8.0f;
  course.finishLineZ = 120.0f;
  course.trees = 70;
  course.rocks = 16;
  course.clouds = 9;
  course.hills = 8;
  return course;
}

// The position is relative to the parent when there is one. The object is returned so that callers
// can add a collider or turn it.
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

// The root carries the rigidbody, the trail and the SandboxGlider, while the child shapes carry
// the meshes and two box colliders. The rigidbody has to sit on the same object as SandboxGlider,
// whose Start looks for it there. The nose is at positive Z, the direction of launch.
SandboxGlider& BuildGlider(Scene& scene) {
  GameObject& glider = scene.CreateObject("Glider");
  glider.transform().SetPosition({0, 0.6f, 0});
  Transform* root = &glider.transform();
  Material body = Flat(0xF4F6F8);
  body.flatShading = false;
  // The collider is 0.5 longer than the 1.9 mesh. The nose, stabiliser and fin have no colliders
  // of their own, so only this box and the wings' box touch the ground.
  Shape(scene, "Body", MakeBox({0.42f, 0.36f, 1.9f}), body, {0, 0, 0}, root)
      .AddComponent<BoxCollider>()
      .setSize({0.42f, 0.36f, 2.4f});
  GameObject& nose = Shape(scene, "Nose", MakeCone(0.26f, 0.6f, 8), body, {0, 0, 1.24f}, root);
  // A quarter turn about X carries +Y to +Z, the way the glider flies.
  nose.transform().SetLocalEulerAngles({90, 0, 0});
  // The collider is twice as thick as the 0.07 mesh.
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
  // No trail is laid while the glider waits on the pad; the launch callback set in BuildCameras
  // turns it on.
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
  // Stays idle until the landing callback calls Play.
  puff.main.playOnAwake = false;
  puff.main.duration = 0.2f;
  puff.main.startLifetime = {1.2f, 2.4f};
  puff.main.startSpeed = {1.5f, 4.5f};
  puff.main.startSize = {0.5f, 1.0f};
  puff.main.startColor = HexColor(0xFFFFFF);
  puff.main.startColorAlt = HexColor(0xE9E2C8);
  // The negative value makes the dust drift slowly upwards instead of falling.
  puff.main.gravityModifier = -0.04f;
  puff.main.drag = 1.6f;
  // Nothing is emitted over time; the dust comes from the burst of 28 particles at time zero.
  puff.emission.rateOverTime = 0.0f;
  puff.emission.bursts = {{0.0f, 28}};
  puff.shape.shape = ParticleSystem::EmitterShape::Cone;
  puff.shape.angle = 70.0f;
  puff.shape.radius = 0.6f;
  // The times are fractions of a particle's life: one that lives 2 seconds fades from 0.9 to 0.6
  // over its first 1.2 seconds, then to nothing over the last 0.8.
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
  // The same pose and lens as VcamStart below, so the picture does not jump when the brain takes
  // over. Change both together.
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

  // The callback runs long after this function has returned, so it captures Refs by value and
  // tests each one before use.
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
  // The sun is left at the origin, so the point it looks at doubles as the direction of its light:
  // mostly down, and forward along the course.
  sun.transform().LookAt(glm::vec3(0.3f, -0.8f, 0.45f));
  auto& light = sun.AddComponent<Light>();
  light.intensity = 0.7f;
  light.shadowStrength = 0.6f;

  game::BuildCourse(scene, nullptr, SandboxCourse());
  SandboxGlider& glider = BuildGlider(scene);
  ParticleSystem& puff = BuildPuff(scene);
  Ref<ParticleSystem> puffRef(&puff);
  Ref<TrailRenderer> trail(glider.gameObject().GetComponent<TrailRenderer>());
  glider.onLanded = [puffRef, trail](const glm::vec3& point) {
    if (ParticleSystem* p = puffRef.get()) {
      // Moved before Play, so that the burst starts at the point of contact.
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
}

}  // namespace

void RegisterSandboxScene(engine::Runtime& runtime) {
  runtime.scenes().Register(kSandboxSceneName, BuildSandbox);
}

}  // namespace loftwing::app

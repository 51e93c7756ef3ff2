// Steps one scene through the engine's physics layer and through raw Bullet calls in the same run:
// a glider-like compound body (fuselage, two wings, tail plane and fin) flying over a height-field
// terrain, and loose parts dropped on it. Three phases: busy (the glider flying, 20 parts falling),
// settled (the same scene once everything has come to rest, when Bullet's own step is cheap and
// any per-body walk of ours shows), and settled with 100 loose parts. Prints the time per fixed
// step of each side and their ratio per phase, and the heap allocations per fixed step: through
// operator new (the engine's code and the standard library) and, apart, through Bullet's own
// allocator.
//
//   build/release/bench_physics [steps per round, 1000] [rounds, 7]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/terrain_collider.h"
#include "raw_bullet_world.h"

namespace {

namespace engine = loftwing::engine;
using bench::Bt;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 25;
// By then the glider has landed and every part lies still (the bench prints how many do not).
constexpr int kSettleSteps = 1500;
constexpr int kLiftSteps = 300;
constexpr int kSamples = 129;
constexpr float kTerrainSize = 256.0f;

enum class Kind { Box, Sphere, Capsule };

struct Part {
  Kind kind;
  glm::vec3 size;  // box: full size; sphere: x = radius; capsule: x = radius, y = height (y axis)
  glm::vec3 position;
  float yawDegrees;
};

// The scene both sides build: everything in world metres, the glider's parts relative to its root.
struct Scene {
  std::vector<float> heights;
  glm::vec3 terrainOrigin{-kTerrainSize / 2, 0, -kTerrainSize / 2};
  glm::vec3 gliderStart{0, 15, -60};
  glm::vec3 gliderVelocity{0, 0, 20};
  float gliderMass = 1.0f;
  std::vector<Part> gliderParts;
  std::vector<Part> loose;
  glm::vec3 lift{0, 0.9f * 9.81f, 0};
  glm::vec3 trim{0.02f, 0, 0.01f};
};

Scene MakeScene(int looseParts) {
  Scene scene;
  // Rolling hills, flattening out towards the middle where the loose parts come to rest.
  const float cell = kTerrainSize / static_cast<float>(kSamples - 1);
  for (int z = 0; z < kSamples; ++z) {
    for (int x = 0; x < kSamples; ++x) {
      const glm::vec2 fromMiddle = glm::vec2(x, z) * cell - glm::vec2(kTerrainSize / 2);
      const float hills = std::clamp((glm::length(fromMiddle) - 20.0f) / 20.0f, 0.0f, 1.0f);
      scene.heights.push_back(hills * 1.5f * std::sin(static_cast<float>(x) * 0.1f) *
                              std::cos(static_cast<float>(z) * 0.14f));
    }
  }
  scene.gliderParts = {
      {Kind::Box, {0.3f, 0.3f, 2.0f}, {0, 0, 0}, 0},           // fuselage
      {Kind::Box, {2.0f, 0.05f, 0.5f}, {-1.15f, 0, 0.2f}, 0},  // left wing
      {Kind::Box, {2.0f, 0.05f, 0.5f}, {1.15f, 0, 0.2f}, 0},   // right wing
      {Kind::Box, {0.8f, 0.05f, 0.3f}, {0, 0, -0.9f}, 0},      // tail plane
      {Kind::Box, {0.05f, 0.4f, 0.3f}, {0, 0.2f, -0.9f}, 0},   // fin
  };
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < looseParts; ++i) {
    // Rows of ten: the crowd is a square, not a tower.
    const int column = i % 10;
    const int row = i / 10;
    const glm::vec3 at(static_cast<float>(column) * 1.6f - 7.2f, 3.0f + static_cast<float>(row),
                       static_cast<float>(row) * 1.6f - 7.2f);
    const float yaw = next() * 90.0f;
    if (i % 7 == 3) {
      scene.loose.push_back({Kind::Sphere, {0.35f, 0, 0}, at, yaw});
    } else if (i % 7 == 5) {
      scene.loose.push_back({Kind::Capsule, {0.25f, 1.2f, 0}, at, yaw});
    } else {
      scene.loose.push_back(
          {Kind::Box, {0.4f + 0.6f * next(), 0.3f + 0.4f * next(), 0.4f + 0.6f * next()}, at, yaw});
    }
  }
  return scene;
}

glm::quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// ----- The engine's layer -----

class EngineScene {
 public:
  explicit EngineScene(const Scene& scene) : runtime_(Options()) {
    world_ = &engine::PhysicsWorld::Of(runtime_);
    auto& terrain = runtime_.CreateObject("Terrain");
    terrain.transform().SetPosition(scene.terrainOrigin);
    terrain.AddComponent<engine::TerrainCollider>().SetHeights(kSamples, kSamples, scene.heights,
                                                               {kTerrainSize, kTerrainSize});
    auto& root = runtime_.CreateObject("Glider");
    root.transform().SetPosition(scene.gliderStart);
    for (const Part& part : scene.gliderParts) {
      auto& child = runtime_.CreateObject("Part", &root.transform());
      child.transform().SetLocalPosition(part.position);
      child.AddComponent<engine::BoxCollider>().setSize(part.size);
    }
    glider_ = &root.AddComponent<engine::Rigidbody>();
    Settle(*glider_, scene.gliderMass);
    glider_->setVelocity(scene.gliderVelocity);
    for (const Part& part : scene.loose) {
      auto& object = runtime_.CreateObject("Loose");
      object.transform().SetPositionAndRotation(part.position, Yaw(part.yawDegrees));
      AddShape(object, part);
      auto& body = object.AddComponent<engine::Rigidbody>();
      Settle(body, 1.0f);
      bodies_.push_back(&body);
    }
    bodies_.push_back(glider_);
  }

  int Awake() const {
    return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(),
                                          [](const auto* body) { return !body->IsSleeping(); }));
  }

  void Step(const Scene& scene, int index) {
    if (index < kLiftSteps) {
      glider_->AddForce(scene.lift);
      glider_->AddTorque(scene.trim);
    }
    world_->FixedStep(kStep);
  }

 private:
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "loftwing-bench-physics";
    return options;
  }
  static void Settle(engine::Rigidbody& body, float mass) {
    body.setMass(mass);
    body.setAngularDrag(0.0f);
  }
  static void AddShape(engine::GameObject& object, const Part& part) {
    switch (part.kind) {
      case Kind::Box:
        object.AddComponent<engine::BoxCollider>().setSize(part.size);
        break;
      case Kind::Sphere:
        object.AddComponent<engine::SphereCollider>().setRadius(part.size.x);
        break;
      case Kind::Capsule: {
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.setRadius(part.size.x);
        capsule.setHeight(part.size.y);
        break;
      }
    }
  }

  engine::Runtime runtime_;
  engine::PhysicsWorld* world_ = nullptr;
  engine::Rigidbody* glider_ = nullptr;
  std::vector<engine::Rigidbody*> bodies_;
};

// ----- Raw Bullet -----

class RawScene {
 public:
  explicit RawScene(const Scene& scene) {
    world_.AddTerrain(scene.heights, kSamples, kSamples, {kTerrainSize, kTerrainSize},
                      scene.terrainOrigin);
    std::vector<bench::CompoundChild> children;
    for (const Part& part : scene.gliderParts) {
      children.push_back({std::make_unique<btBoxShape>(Bt(part.size * 0.5f)),
                          btTransform(btQuaternion::getIdentity(), Bt(part.position)),
                          part.size.x * part.size.y * part.size.z});
    }
    glider_ = world_.AddCompound(std::move(children), scene.gliderMass,
                                 btTransform(btQuaternion::getIdentity(), Bt(scene.gliderStart)));
    glider_->setLinearVelocity(Bt(scene.gliderVelocity));
    for (const Part& part : scene.loose) {
      world_.Add(Shape(part), 1.0f, btTransform(Bt(Yaw(part.yawDegrees)), Bt(part.position)));
    }
  }

  void Step(const Scene& scene, int index) {
    if (index < kLiftSteps) {
      glider_->activate(true);
      glider_->applyCentralForce(Bt(scene.lift));
      glider_->applyTorque(Bt(scene.trim));
    }
    world_.Step(kStep);
  }

  int Awake() const {
    const auto& bodies = world_.bodies();
    return static_cast<int>(std::count_if(bodies.begin(), bodies.end(), [](const auto& body) {
      return !body->isStaticOrKinematicObject() && body->isActive();
    }));
  }

 private:
  static std::unique_ptr<btCollisionShape> Shape(const Part& part) {
    switch (part.kind) {
      case Kind::Sphere:
        return std::make_unique<btSphereShape>(part.size.x);
      case Kind::Capsule:
        return std::make_unique<btCapsuleShape>(part.size.x,
                                                std::max(0.0f, part.size.y - 2 * part.size.x));
      case Kind::Box:
        break;
    }
    return std::make_unique<btBoxShape>(Bt(part.size * 0.5f));
  }

  bench::RawBulletWorld world_;
  btRigidBody* glider_ = nullptr;
};

// ----- Measuring -----

struct Round {
  double microsecondsPerStep = 0;
  std::uint64_t newAllocations = 0;
  std::uint64_t bulletAllocations = 0;
  int awakeAtStart = 0;
};

// Steps a new world untimed up to `first`, then times `steps` steps from there.
template <class World>
Round Run(const Scene& scene, int first, int steps) {
  World world(scene);
  for (int i = 0; i < first; ++i)
    world.Step(scene, i);
  Round round;
  round.awakeAtStart = world.Awake();
  const std::uint64_t newBefore = bench::gNewAllocations;
  const std::uint64_t bulletBefore = bench::gBulletAllocations;
  const auto start = std::chrono::steady_clock::now();
  for (int i = first; i < first + steps; ++i)
    world.Step(scene, i);
  const auto end = std::chrono::steady_clock::now();
  round.microsecondsPerStep =
      std::chrono::duration<double, std::micro>(end - start).count() / steps;
  round.newAllocations = bench::gNewAllocations - newBefore;
  round.bulletAllocations = bench::gBulletAllocations - bulletBefore;
  return round;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct PhaseResult {
  double rawStep;
  double ourStep;
  Round rawTotal;
  Round ourTotal;
};

// Rounds alternate between the two sides so that a busy machine slows both alike.
PhaseResult Measure(const Scene& scene, int first, int steps, int rounds) {
  std::vector<double> raw;
  std::vector<double> ours;
  PhaseResult result{};
  for (int r = 0; r < rounds; ++r) {
    const Round rawRound = Run<RawScene>(scene, first, steps);
    const Round ourRound = Run<EngineScene>(scene, first, steps);
    raw.push_back(rawRound.microsecondsPerStep);
    ours.push_back(ourRound.microsecondsPerStep);
    for (auto [total, round] :
         {std::pair{&result.rawTotal, &rawRound}, std::pair{&result.ourTotal, &ourRound}}) {
      total->newAllocations += round->newAllocations;
      total->bulletAllocations += round->bulletAllocations;
      total->awakeAtStart = std::max(total->awakeAtStart, round->awakeAtStart);
    }
  }
  result.rawStep = Median(raw);
  result.ourStep = Median(ours);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  engine::Log::SetPlatformOutput(false);
  bench::CountBulletAllocations();
  const Scene scene = MakeScene(20);
  const Scene crowded = MakeScene(100);

  const PhaseResult busy = Measure(scene, kWarmUpSteps, steps, rounds);
  const PhaseResult settled = Measure(scene, kSettleSteps, steps, rounds);
  const PhaseResult settledCrowd = Measure(crowded, kSettleSteps, steps, rounds);

  std::cout << "scene: glider compound of " << scene.gliderParts.size() << " boxes, "
            << scene.loose.size() << " (or " << crowded.loose.size() << ") loose parts, "
            << kSamples << "x" << kSamples << " height field; " << rounds << " rounds of " << steps
            << " steps of " << kStep << " s (median); settled from step " << kSettleSteps << "\n";
  auto perStep = [&](std::uint64_t count) {
    return static_cast<double>(count) / (static_cast<double>(steps) * rounds);
  };
  const std::pair<const char*, const PhaseResult*> phases[] = {
      {"busy", &busy}, {"settled", &settled}, {"settled_100_parts", &settledCrowd}};
  for (const auto& [name, phase] : phases) {
    std::cout << "raw_bullet_us_per_step_" << name << " " << phase->rawStep << "\n";
    std::cout << "loftwing_us_per_step_" << name << " " << phase->ourStep << "\n";
  }
  for (const auto& [name, phase] : phases) {
    if (name == std::string("busy"))
      continue;
    std::cout << "awake_bodies_" << name << " raw " << phase->rawTotal.awakeAtStart << " loftwing "
              << phase->ourTotal.awakeAtStart << "\n";
  }
  // Bullet's own allocator: its arrays growing while a new world's contacts build up, raw or not.
  std::cout << "raw_bullet_internal_allocations_per_step "
            << perStep(busy.rawTotal.bulletAllocations) << "\n";
  std::cout << "loftwing_bullet_internal_allocations_per_step "
            << perStep(busy.ourTotal.bulletAllocations) << "\n";
  for (const auto& [name, phase] : phases)
    std::cout << "overhead_ratio_" << name << " " << phase->ourStep / phase->rawStep << "\n";
  std::uint64_t allocations = 0;
  for (const auto& [name, phase] : phases)
    allocations += phase->ourTotal.newAllocations;
  std::cout << "allocations_per_step " << perStep(allocations) / 3.0 << "\n";
  return 0;
}

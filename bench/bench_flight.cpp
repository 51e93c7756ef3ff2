// Flies a level (level 1 unless --level N says another) headless, as `loftwing --headless --scene
// flight` runs it with the save at that level, from a scripted launch
// (the glider pulled all the way back and let go, again after each play-on) and prints:
//   flight_cost_ratio        the fixed-step work of the flight (every component's FixedUpdate, the
//                            flight model's forces among them, our physics layer, contacts and
//                            Bullet) against raw Bullet stepping the same course and glider with
//                            the same forces applied directly (and the same still colliders:
//                            finish volume, coins' and hazards' triggers): one raw step in each of
//                            the flight's fixed steps, in the same frames, alternately just before
//                            our physics world and just after the fixed step, so that both sides
//                            find their caches as the rest of the frame left them. Both over the
//                            steps while the two gliders fly alike (below), per step, median of
//                            flights
//   physics_cost_ratio       the physics world's part of it alone (our layer, contacts, Bullet)
//                            against the same raw Bullet steps
//   flight_cost_ratio_warm_raw, physics_cost_ratio_warm_raw
//                            the same two against each flight replayed on raw Bullet with its steps
//                            back to back, nothing else running between them to cool its caches
//                            (the replay must end where the raw steps in the frames ended)
//   raw_glider_steps_alike   the share of the flight's steps before the raw glider's centre of
//                            mass first strays a millimetre from ours (they part where the glider
//                            meets the ground, a few steps before it crashes)
//   raw_glider_gap_m         the farthest the raw glider's centre got from ours in any flight
//   allocations_per_step     heap allocations (operator new) in that fixed-step work while flying
//   allocations_per_frame    heap allocations in whole frames of steady flight, from the second
//                            flight on (the first fills the fonts' glyph and kerning caches with
//                            the digits the speed and distance labels show)
//   cpu_ms_per_frame_median  the whole frame of our code in flight (null renderer), and its p99
//
//   build/release/bench_flight [flights, 12] [--level N, 1]
//
// From level 6 on, coins hang over the course: a flight through them takes them, as a player's
// does, so their pickups and flights to the counter are in the figures.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "app/command_line.h"
#include "app/presentation.h"
#include "app/scene_assembly.h"
#include "app/services_setup.h"
#include "engine/camera/camera.h"
#include "engine/core/frame_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/platform/backend.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/glider_spawner.h"
#include "game/flight/input/player_controller.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "raw_bullet_world.h"

namespace {

namespace engine = loftwing::engine;
namespace game = loftwing::game;
using Clock = std::chrono::steady_clock;
using bench::Bt;

constexpr float kStep = engine::Time::kDefaultFixedDeltaTime;
// Frames after the launch before a frame counts as steady flight (the camera blend and the
// sling's snap back are done).
constexpr int kSteadyAfter = 40;
// Closer than this, the raw glider flies where ours does: the two start a rounding apart (the body
// frame is worked out in another order) and stay within micrometres in the air.
constexpr float kAlike = 1e-3f;

// One collider of the glider's compound: a box of `size`, or a sphere of `radius` when that is
// above zero.
struct ShapePart {
  glm::vec3 size{0.0f};
  float radius = 0.0f;
  glm::vec3 position{0.0f};  // relative to the glider's root
  glm::quat rotation{1, 0, 0, 0};

  bench::CompoundChild Child() const {
    const btTransform pose(Bt(rotation), Bt(position));
    if (radius > 0.0f) {
      return {std::make_unique<btSphereShape>(radius), pose,
              4.0f / 3.0f * std::numbers::pi_v<float> * radius * radius * radius};
    }
    return {std::make_unique<btBoxShape>(Bt(size * 0.5f)), pose, size.x * size.y * size.z};
  }
};

// A still box or sphere of the course (the finish volume, a coin's or a hazard's trigger), placed
// in the world.
struct Fixture {
  ShapePart shape;
  bool trigger = false;
};

// What the raw world rebuilds: the course's ground and its still colliders, the glider's boxes and
// spheres and its state and values at the moment of launch.
struct FlightStart {
  const engine::TerrainCollider* terrain = nullptr;
  glm::vec3 terrainPosition{0.0f};
  std::vector<Fixture> fixtures;
  std::vector<ShapePart> parts;
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 velocity{0.0f};
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  float maxSpeed = 0.0f;
  float pseudoGravity = 0.0f;
  game::LiftSettings lift;
};

glm::vec3 Glm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

// Raw Bullet with the flight's forces applied directly: the same ground, volume and glider shape,
// lift, extra gravity, speed cap and damping each step.
class RawFlight {
 public:
  explicit RawFlight(const FlightStart& start) : start_(start) {
    const engine::TerrainCollider& terrain = *start.terrain;
    world_.AddTerrain(terrain.heights(), terrain.samplesX(), terrain.samplesZ(), terrain.size(),
                      start.terrainPosition);
    for (const Fixture& fixture : start.fixtures) {
      bench::CompoundChild still = fixture.shape.Child();
      btRigidBody* body = world_.Add(std::move(still.shape), 0.0f, still.pose);
      if (fixture.trigger)
        body->setCollisionFlags(body->getCollisionFlags() |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    std::vector<bench::CompoundChild> children;
    for (const ShapePart& part : start.parts)
      children.push_back(part.Child());
    glider_ = world_.AddCompound(std::move(children), start.mass,
                                 btTransform(Bt(start.rotation), Bt(start.position)));
    glider_->setLinearVelocity(Bt(start.velocity));
    // Bullet turns the body about its principal axes; the flight model reads the glider's own.
    bodyToRoot_ = (btTransform(Bt(start.rotation), Bt(start.position)).inverse() *
                   glider_->getWorldTransform())
                      .getBasis()
                      .transpose();
  }

  void Step() {
    const btMatrix3x3 basis = glider_->getWorldTransform().getBasis() * bodyToRoot_;
    const glm::vec3 right = Glm(basis.getColumn(0));
    const glm::vec3 up = Glm(basis.getColumn(1));
    const glm::vec3 forward = Glm(basis.getColumn(2));
    const glm::vec3 velocity = Glm(glider_->getLinearVelocity());
    const float lift = game::GliderFlyingSystem::Lift(forward, right, velocity, start_.lift);
    glider_->activate(true);
    glider_->applyCentralForce(Bt(up * lift) +
                               btVector3(0, -start_.mass * start_.pseudoGravity, 0));
    glider_->setLinearVelocity(Bt(game::GliderFlyingSystem::CapSpeed(velocity, start_.maxSpeed)));
    world_.Step(kStep);
    glider_->setLinearVelocity(glider_->getLinearVelocity() *
                               std::max(0.0f, 1.0f - start_.drag * kStep));
    glider_->setAngularVelocity(glider_->getAngularVelocity() *
                                std::max(0.0f, 1.0f - start_.angularDrag * kStep));
  }
  glm::vec3 centre() const { return Glm(glider_->getCenterOfMassPosition()); }

 private:
  FlightStart start_;
  bench::RawBulletWorld world_;
  btRigidBody* glider_ = nullptr;
  btMatrix3x3 bodyToRoot_;
};

// The raw world of the flight being measured, stepped inside the flight's own fixed steps, one raw
// step to each of ours, each timed on its own. Its turn alternates step by step between just
// before our physics world steps and just after the whole fixed step, so that neither side always
// runs with the other's code and data fresh in the caches, and both pay alike for what the rest of
// the frame (UI, cameras, render collection) pushed out of them.
class RawInFrame {
 public:
  void Begin(const FlightStart& start) {
    flight_ = std::make_unique<RawFlight>(start);
    steps_ = 0;
  }
  void End() { flight_.reset(); }
  void NewFrame() {
    frameSeconds_ = 0.0;
    frameAllocations_ = 0;
    frameSteps_ = 0;
  }
  // From the hook before our physics world (`before`) and the one after the fixed step; the hook
  // after also closes the step.
  void Hook(bool before) {
    if (flight_ != nullptr && before == (steps_ % 2 == 0)) {
      const std::uint64_t allocations = bench::gNewAllocations;
      const auto start = Clock::now();
      flight_->Step();
      frameSeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
      frameAllocations_ += bench::gNewAllocations - allocations;
      ++frameSteps_;
    }
    if (flight_ != nullptr && !before)
      ++steps_;
  }
  const RawFlight* flight() const { return flight_.get(); }
  // This frame's raw steps so far: their time, their heap allocations and their count.
  double frameSeconds() const { return frameSeconds_; }
  std::uint64_t frameAllocations() const { return frameAllocations_; }
  int frameSteps() const { return frameSteps_; }

 private:
  std::unique_ptr<RawFlight> flight_;
  int steps_ = 0;
  double frameSeconds_ = 0.0;
  std::uint64_t frameAllocations_ = 0;
  int frameSteps_ = 0;
};

// Calls RawInFrame::Hook at one of its two places in the fixed step.
class RawStepHook final : public engine::FrameSystem {
 public:
  RawStepHook(RawInFrame& raw, bool before) : raw_(raw), before_(before) {}
  engine::SystemOrder order() const override {
    // Before: after the components' FixedUpdate calls, ahead of PhysicsStartMark. After: behind
    // FixedStepClock.
    return static_cast<engine::SystemOrder>(before_
                                                ? static_cast<int>(engine::SystemOrder::Physics) - 2
                                                : static_cast<int>(engine::SystemOrder::Ui) + 101);
  }
  void FixedStep(float /*fixedDeltaTime*/) override { raw_.Hook(before_); }

 private:
  RawInFrame& raw_;
  bool before_;
};

// When the components' FixedUpdate calls of the current step ended: the physics world's
// FixedStep starts. Ordered just before the physics world.
Clock::time_point gPhysicsStart;
class PhysicsStartMark final : public engine::FrameSystem {
 public:
  engine::SystemOrder order() const override {
    return static_cast<engine::SystemOrder>(static_cast<int>(engine::SystemOrder::Physics) - 1);
  }
  void FixedStep(float /*fixedDeltaTime*/) override { gPhysicsStart = Clock::now(); }
};

// Times the fixed steps of each frame: from the end of the platform-events step (the last system's
// BeginFrame) to the end of the last system's FixedStep, physics and contact callbacks included,
// less the raw steps run in between. Ordered after every other system but the raw step's hook
// after the fixed step, so its hooks run last.
class FixedStepClock final : public engine::FrameSystem {
 public:
  explicit FixedStepClock(RawInFrame& raw) : raw_(raw) {}
  engine::SystemOrder order() const override {
    return static_cast<engine::SystemOrder>(static_cast<int>(engine::SystemOrder::Ui) + 100);
  }
  void BeginFrame() override {
    raw_.NewFrame();
    frameStart_ = Clock::now();
    allocationsAtStart_ = bench::gNewAllocations;
    steps_ = 0;
    physicsSeconds_ = 0.0;
  }
  void FixedStep(float /*fixedDeltaTime*/) override {
    ++steps_;
    lastStepEnd_ = Clock::now();
    physicsSeconds_ += std::chrono::duration<double>(lastStepEnd_ - gPhysicsStart).count();
    rawSecondsAtLastStep_ = raw_.frameSeconds();
    allocationsAtLastStep_ = bench::gNewAllocations - raw_.frameAllocations();
  }
  int steps() const { return steps_; }
  // Of which in the physics world: our layer, Bullet and the contact callbacks.
  double physicsSeconds() const { return physicsSeconds_; }
  double seconds() const {
    if (steps_ == 0)
      return 0.0;
    return std::chrono::duration<double>(lastStepEnd_ - frameStart_).count() -
           rawSecondsAtLastStep_;
  }
  std::uint64_t allocations() const {
    return steps_ == 0 ? 0 : allocationsAtLastStep_ - allocationsAtStart_;
  }

 private:
  RawInFrame& raw_;
  Clock::time_point frameStart_;
  Clock::time_point lastStepEnd_;
  double rawSecondsAtLastStep_ = 0.0;
  std::uint64_t allocationsAtStart_ = 0;
  std::uint64_t allocationsAtLastStep_ = 0;
  double physicsSeconds_ = 0.0;
  int steps_ = 0;
};

// A sphere collider's radius in the world: it grows with the object's largest scale.
float WorldRadius(const engine::SphereCollider& sphere) {
  const glm::vec3 scale = glm::abs(sphere.transform().lossyScale());
  return sphere.radius() * std::max({scale.x, scale.y, scale.z});
}

FlightStart Capture(engine::Runtime& runtime, game::GliderController& glider) {
  FlightStart start;
  auto* terrain = runtime.scenes().FindFirstObjectOfType<engine::TerrainCollider>();
  start.terrain = terrain;
  start.terrainPosition = terrain->transform().position();
  // Where a collider's shape sits in the world: its centre carried by its object's pose.
  const auto placed = [](const engine::Collider& collider, const glm::vec3& center,
                         ShapePart shape) {
    const engine::Transform& t = collider.transform();
    shape.position = t.position() + t.rotation() * (center * t.lossyScale());
    shape.rotation = t.rotation();
    return Fixture{shape, collider.isTrigger()};
  };
  // Bodies of their own (the glider's parts) are rebuilt below.
  const auto still = [](const engine::Collider& collider) {
    return collider.isActiveAndEnabled() && collider.attachedRigidbody() == nullptr;
  };
  for (const auto* box : runtime.scenes().FindObjectsOfType<engine::BoxCollider>()) {
    if (still(*box))
      start.fixtures.push_back(
          placed(*box, box->center(), {.size = box->size() * box->transform().lossyScale()}));
  }
  for (const auto* sphere : runtime.scenes().FindObjectsOfType<engine::SphereCollider>()) {
    if (still(*sphere))
      start.fixtures.push_back(placed(*sphere, sphere->center(), {.radius = WorldRadius(*sphere)}));
  }
  const engine::Transform& root = glider.transform();
  std::vector<engine::BoxCollider*> boxes;
  glider.gameObject().GetComponentsInChildren<engine::BoxCollider>(boxes);
  const auto relative = [&root](const engine::Transform& part, ShapePart shape) {
    shape.position = root.InverseTransformPoint(part.position());
    shape.rotation = glm::inverse(root.rotation()) * part.rotation();
    return shape;
  };
  for (const engine::BoxCollider* box : boxes)
    start.parts.push_back(
        relative(box->transform(), {.size = box->size() * box->transform().lossyScale()}));
  std::vector<engine::SphereCollider*> spheres;
  glider.gameObject().GetComponentsInChildren<engine::SphereCollider>(spheres);
  for (const engine::SphereCollider* sphere : spheres)
    start.parts.push_back(relative(sphere->transform(), {.radius = WorldRadius(*sphere)}));
  const engine::Rigidbody& body = *glider.flightBody();
  const game::GliderFlyingSystem& flight = *glider.GetGliderFlyingSystem();
  start.position = root.position();
  start.rotation = root.rotation();
  start.velocity = body.velocity();
  start.mass = body.mass();
  start.drag = body.drag();
  start.angularDrag = body.angularDrag();
  start.maxSpeed = flight.maxSpeed;
  start.pseudoGravity = flight.pseudoGravityMultiplier;
  start.lift = {flight.liftCoefficient, flight.maxLiftForce, flight.stallAngle};
  return start;
}

struct Measured {
  int flightSteps = 0;
  std::uint64_t stepAllocations = 0;
  std::uint64_t steadyFrameAllocations = 0;
  int steadyFrames = 0;
  std::vector<double> frameMilliseconds;
  std::vector<FlightStart> starts;
  std::vector<int> stepsPerFlight;
  // Flight by flight, over the steps until the raw glider and ours part: their count, our time, our
  // physics world's time and the raw world's time in the same frames.
  std::vector<int> alikeStepsPerFlight;
  std::vector<double> secondsPerFlight;
  std::vector<double> physicsSecondsPerFlight;
  std::vector<double> rawSecondsPerFlight;
  // Where the raw glider was at the last counted step, and its farthest distance from ours.
  std::vector<glm::vec3> rawEnds;
  float rawGap = 0.0f;
  int stepsAlike = 0;
  // Every flight step had its raw step, and the back-to-back replays ended where those did.
  bool rawAgrees = true;
};

class FlightRun {
 public:
  explicit FlightRun(const std::filesystem::path& data) : runtime_(Options(data)) {
    loftwing::app::CommandLine command;
    command.headless = true;
    runtime_.AddSystem<PhysicsStartMark>();
    backend_ = std::move(loftwing::app::SetUpPresentation(runtime_, command)).value();
    clock_ = &runtime_.AddSystem<FixedStepClock>(raw_);
    runtime_.AddSystem<RawStepHook>(raw_, true);
    runtime_.AddSystem<RawStepHook>(raw_, false);
    // As a player who has answered the consent form: the splash lets the level in by itself.
    loftwing::app::ServicesOptions services;
    services.consentPreset = game::ConsentAnswer::Accepted;
    loftwing::app::ApplyServicesPresets(runtime_.preferences(), services);
    loftwing::app::RegisterScenes(runtime_, "flight", services);
    runtime_.scenes().LoadScene(loftwing::app::kBootSceneName);
    for (int frame = 0; frame < 60 * 30 && Spawner() == nullptr; ++frame)
      Frame();
    if (Spawner() == nullptr) {
      std::fprintf(stderr, "the flight scene never came in\n");
      std::exit(1);
    }
    Frames(10);
  }
  ~FlightRun() { runtime_.Shutdown(); }

  void Fly(int flights, Measured& out) {
    for (int i = 0; i < flights; ++i) {
      Launch();
      game::GliderController& glider = Glider();
      out.starts.push_back(Capture(runtime_, glider));
      raw_.Begin(out.starts.back());
      int steps = 0;
      int alikeSteps = 0;
      bool alike = true;
      double seconds = 0.0;
      double physics = 0.0;
      double rawSeconds = 0.0;
      glm::vec3 rawEnd = raw_.flight()->centre();
      for (int frame = 0; glider.Launched() && !glider.IsCrashed() && frame < 60 * 30; ++frame) {
        const std::uint64_t before = bench::gNewAllocations;
        const auto start = Clock::now();
        Frame();
        const auto end = Clock::now();
        if (!glider.IsCrashed()) {
          out.flightSteps += clock_->steps();
          steps += clock_->steps();
          out.stepAllocations += clock_->allocations();
          rawEnd = raw_.flight()->centre();
          out.rawAgrees = out.rawAgrees && raw_.frameSteps() == clock_->steps();
          const float gap = glm::distance(rawEnd, glider.flightBody()->worldCenterOfMass());
          out.rawGap = std::max(out.rawGap, gap);
          // Once they part (on the ground) the two sides no longer do the same work.
          alike = alike && gap < kAlike;
          if (alike) {
            alikeSteps += clock_->steps();
            seconds += clock_->seconds();
            physics += clock_->physicsSeconds();
            rawSeconds += raw_.frameSeconds();
          }
        }
        if (frame >= kSteadyAfter && !glider.IsCrashed()) {
          if (i > 0) {
            out.steadyFrameAllocations += bench::gNewAllocations - before - raw_.frameAllocations();
            ++out.steadyFrames;
          }
          out.frameMilliseconds.push_back(
              std::chrono::duration<double, std::milli>(end - start).count() -
              raw_.frameSeconds() * 1e3);
        }
      }
      out.stepsPerFlight.push_back(steps);
      out.alikeStepsPerFlight.push_back(alikeSteps);
      out.stepsAlike += alikeSteps;
      out.secondsPerFlight.push_back(seconds);
      out.physicsSecondsPerFlight.push_back(physics);
      out.rawSecondsPerFlight.push_back(rawSeconds);
      out.rawEnds.push_back(rawEnd);
      raw_.End();
      for (int frame = 0; !glider.IsSettled() && frame < 60 * 15; ++frame)
        Frame();
      game::EventManager::TriggerEvent(game::GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON,
                                       game::EventParam());
      // The view blends back behind the fresh glider.
      Frames(90);
    }
  }

 private:
  static engine::RuntimeOptions Options(const std::filesystem::path& data) {
    engine::RuntimeOptions options;
    options.dataFolder = data;
    options.assetsFolder = LOFTWING_ASSETS_DIR;
    options.seed = 7;
    return options;
  }
  game::GliderSpawner* Spawner() {
    return runtime_.scenes().FindFirstObjectOfType<game::GliderSpawner>();
  }
  game::GliderController& Glider() { return *Spawner()->current(); }
  void Frame() {
    backend_->PollEvents(runtime_);
    runtime_.Frame(backend_->NextFrameTime());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      Frame();
  }
  // A full pull from the glider's body to the back of the launch field, and let go.
  void Launch() {
    game::GliderController& glider = Glider();
    const auto* player = runtime_.scenes().FindFirstObjectOfType<game::PlayerController>();
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 at = glider.GetBodyPart()->transform().position();
    const glm::vec3 from = camera->WorldToScreenPoint(at);
    const glm::vec3 to = camera->WorldToScreenPoint({at.x, at.y, player->minZ});
    auto& input = *runtime_.GetSystem<engine::Input>();
    Frames(engine::ScriptDrag(input, {from.x, from.y}, {to.x, to.y}, 12));
    if (!glider.Launched())
      std::fprintf(stderr, "the scripted pull did not launch the glider\n");
  }

  // Outlives the runtime, whose systems step it.
  RawInFrame raw_;
  engine::Runtime runtime_;
  std::unique_ptr<engine::PlatformBackend> backend_;
  FixedStepClock* clock_ = nullptr;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty())
    return 0.0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

// Seconds per step of each flight replayed on raw Bullet with its steps back to back, where nothing
// else runs between them to cool its caches: the median of a few replays (a flight is a few
// milliseconds of work, so one preempted replay would count for much). Each replay has to end
// where the raw world stepped in the flight's frames ended, or the two would not be the same work.
// Timed over the same steps as the other figures, those before the gliders part.
std::vector<double> WarmRawSecondsPerStep(Measured& measured) {
  constexpr int kReplays = 5;
  std::vector<double> perFlight;
  for (std::size_t i = 0; i < measured.starts.size(); ++i) {
    const int timed = measured.alikeStepsPerFlight[i];
    std::vector<double> replays;
    for (int r = 0; r < kReplays; ++r) {
      RawFlight raw(measured.starts[i]);
      const auto start = Clock::now();
      for (int s = 0; s < timed; ++s)
        raw.Step();
      replays.push_back(std::chrono::duration<double>(Clock::now() - start).count() /
                        std::max(1, timed));
      for (int s = timed; s < measured.stepsPerFlight[i]; ++s)
        raw.Step();
      measured.rawAgrees = measured.rawAgrees && raw.centre() == measured.rawEnds[i];
    }
    perFlight.push_back(Percentile(replays, 0.5));
  }
  return perFlight;
}

}  // namespace

int main(int argc, char** argv) {
  int flights = 12;
  int level = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--level" && i + 1 < argc)
      level = std::max(1, std::atoi(argv[++i]));
    else
      flights = std::max(1, std::atoi(argv[i]));
  }
  engine::Log::SetPlatformOutput(false);
  bench::CountBulletAllocations();
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("loftwing-bench-flight-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(data);
  // The level manager takes its level from the save, as after a player's earlier levels.
  std::ofstream(data / "save.json")
      << "{\"level_manager\": {\"max_level_count\": " << std::max(level, 20)
      << ", \"level_index\": " << level - 1 << ", \"level_index_total\": " << level - 1 << "}}";
  Measured measured;
  {
    FlightRun run(data);
    run.Fly(flights, measured);
    // The replays are built from the course and glider while they still exist. Both sides are
    // compared flight by flight, as the median cost of a step.
    const double warmRaw = Percentile(WarmRawSecondsPerStep(measured), 0.5);
    std::vector<double> oursPerStep;
    std::vector<double> physicsPerStep;
    std::vector<double> rawPerStep;
    for (std::size_t i = 0; i < measured.secondsPerFlight.size(); ++i) {
      const double flightSteps = std::max(1, measured.alikeStepsPerFlight[i]);
      oursPerStep.push_back(measured.secondsPerFlight[i] / flightSteps);
      physicsPerStep.push_back(measured.physicsSecondsPerFlight[i] / flightSteps);
      rawPerStep.push_back(measured.rawSecondsPerFlight[i] / flightSteps);
    }
    const double ours = Percentile(oursPerStep, 0.5);
    const double physics = Percentile(physicsPerStep, 0.5);
    const double raw = Percentile(rawPerStep, 0.5);
    const double steps = std::max(1, measured.flightSteps);
    std::printf("level %d, flights %d, %d fixed steps of %.2f s in the air\n", level, flights,
                measured.flightSteps, kStep);
    std::printf("loftwing_flight_us_per_step %.2f\n", ours * 1e6);
    std::printf("loftwing_physics_us_per_step %.2f\n", physics * 1e6);
    std::printf("raw_bullet_us_per_step %.2f\n", raw * 1e6);
    std::printf("raw_bullet_warm_us_per_step %.2f\n", warmRaw * 1e6);
    std::printf("flight_cost_ratio %.3f\n", ours / raw);
    std::printf("physics_cost_ratio %.3f\n", physics / raw);
    std::printf("flight_cost_ratio_warm_raw %.3f\n", ours / warmRaw);
    std::printf("physics_cost_ratio_warm_raw %.3f\n", physics / warmRaw);
    std::printf("raw_glider_steps_alike %.3f\n", measured.stepsAlike / steps);
    std::printf("raw_glider_gap_m %.4f\n", measured.rawGap);
    if (!measured.rawAgrees)
      std::fprintf(stderr, "the raw world did not step as the flight did\n");
    std::printf("allocations_per_step %.3f\n",
                static_cast<double>(measured.stepAllocations) / steps);
    std::printf(
        "allocations_per_frame %.3f\n",
        static_cast<double>(measured.steadyFrameAllocations) / std::max(1, measured.steadyFrames));
    std::printf("cpu_ms_per_frame_median %.3f\n", Percentile(measured.frameMilliseconds, 0.5));
    std::printf("cpu_ms_per_frame_p99 %.3f\n", Percentile(measured.frameMilliseconds, 0.99));
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return measured.flightSteps > 0 && measured.rawAgrees ? 0 : 1;
}

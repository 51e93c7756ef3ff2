#pragma once
// A particle system: emits particles from a shape over time, over distance travelled and in bursts,
// moves them with their speed, gravity and drag, and draws them as soft camera-facing discs whose
// colour and size follow curves over their life. Simulated each frame with the scaled frame time.
//
// States: Play() starts (or resumes) emitting; the system stops emitting when its duration ends
// (unless it loops) or on Stop(); once it has stopped emitting and its last particle is gone it is
// stopped, and its stop action runs (nothing, deactivate its object, destroy its object, or call
// onStopped). isPlaying() is true from Play until then.

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/keyframes.h"
#include "engine/render/renderable.h"

namespace loftwing::engine {

struct FloatRange {
  float min = 1.0f;
  float max = 1.0f;
};

class ParticleSystem : public Renderable {
 public:
  enum class SimulationSpace { Local, World };
  enum class EmitterShape { Point, Sphere, Cone };
  enum class StopAction { None, Disable, Destroy, Callback };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  struct Burst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
  };

  struct Main {
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{2.0f, 2.0f};
    FloatRange startSize{0.5f, 0.5f};
    // Each particle takes a random mix of the two.
    Color startColor{1.0f};
    Color startColorAlt{1.0f};
    float gravityModifier = 0.0f;
    float drag = 0.0f;  // per second, on the velocity
    int maxParticles = 200;
    SimulationSpace simulationSpace = SimulationSpace::World;
    StopAction stopAction = StopAction::None;
  };

  struct Emission {
    float rateOverTime = 10.0f;     // per second
    float rateOverDistance = 0.0f;  // per metre the emitter moves
    std::vector<Burst> bursts;
  };

  struct Shape {
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.2f;
    float angle = 25.0f;  // cone half-angle, degrees, around the object's up axis
  };

  Main main;
  Emission emission;
  Shape shape;
  // Multiply the start colour and size; empty curves leave them as they started.
  ColorGradient colorOverLifetime;
  FloatCurve sizeOverLifetime;
  std::function<void()> onStopped;

  void Play();
  void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause();
  void Clear();
  // Emits `count` particles at once, whether playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  // Advances the simulation; Update calls it with the scaled frame time.
  void Simulate(float deltaTime);

  void Awake() override;
  void Update() override;
  void Collect(RenderCollector& collector) override;

 protected:
  void OnRenderableEnable() override;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };

  void Spawn(int count);
  void FinishIfDone();

  std::vector<Particle> particles_;
  Random random_;
  glm::vec3 lastEmitterPosition_{0.0f};
  float cycleTime_ = 0.0f;
  float timeCarry_ = 0.0f;
  float distanceCarry_ = 0.0f;
  std::size_t nextBurst_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool awoken_ = false;
};

}  // namespace loftwing::engine

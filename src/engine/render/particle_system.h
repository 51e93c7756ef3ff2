#pragma once
// A particle system: emits particles from a shape over time, over distance travelled and in bursts,
// moves them with their speed, gravity and drag, and draws them as soft camera-facing discs whose
// colour and size follow curves over their life. Simulated each frame with the scaled frame time.
//
// States: Play() starts (or resumes) emitting; the system stops emitting when its duration ends
// (unless it loops) or on Stop(); once it has stopped emitting and its last particle is gone it is
// stopped, and its stop action runs (nothing, deactivate its object, destroy its object, or call
// onStopped). isPlaying() is true from Play until then.
//
// With collision on, each particle's move of a frame is cast against the physics world; a particle
// that hits something bounces (or dies, by lifetimeLoss) and the frame's hits are handed to
// onParticleCollision, the way a splat knows where paint landed.

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/render/keyframes.h"
#include "engine/render/renderable.h"

namespace loftwing::engine {

// Where a particle struck something in the last frame.
struct ParticleCollisionEvent {
  glm::vec3 intersection{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 velocity{0.0f};  // the particle's, as it arrived
  Ref<GameObject> other;
};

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

  struct CollisionModule {
    bool enabled = false;
    std::uint32_t collidesWith = 0xFFFFFFFFu;  // layer mask
    float bounce = 0.0f;                       // share of the speed kept off the surface
    float lifetimeLoss = 1.0f;                 // share of its lifetime a hit takes; 1 kills it
  };

  Main main;
  Emission emission;
  Shape shape;
  CollisionModule collision;
  // Drawn by a canvas (ui/ui_particle_renderer.h) instead of the 3D view.
  bool drawnByCanvas = false;
  // Multiply the start colour and size; empty curves leave them as they started.
  ColorGradient colorOverLifetime;
  FloatCurve sizeOverLifetime;
  std::function<void()> onStopped;
  // Called after a frame in which particles hit something, with that frame's hits.
  std::function<void(const std::vector<ParticleCollisionEvent>&)> onParticleCollision;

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
  // The last frame's hits, copied into `events` (cleared first); returns the count.
  int GetCollisionEvents(std::vector<ParticleCollisionEvent>& events) const;

  // Each live particle as drawn: world position (the object's local one in Local space), size and
  // colour after the lifetime curves. Invisible particles are skipped.
  template <class Visitor>
  void ForEachVisibleParticle(Visitor&& visit) const;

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
  void Collide(Particle& particle, const glm::vec3& from, float deltaTime);
  void FinishIfDone();
  // Size and colour at the particle's age; false when it cannot be seen.
  bool Looks(const Particle& p, float& size, Color& color) const;

  std::vector<Particle> particles_;
  std::vector<ParticleCollisionEvent> collisions_;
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

template <class Visitor>
void ParticleSystem::ForEachVisibleParticle(Visitor&& visit) const {
  float size = 0.0f;
  Color color(0.0f);
  for (const Particle& p : particles_) {
    if (Looks(p, size, color))
      visit(p.position, size, color);
  }
}

}  // namespace loftwing::engine

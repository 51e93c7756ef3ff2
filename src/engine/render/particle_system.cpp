/*
 * Runs a pool of particles from spawn to removal. Each Simulate step turns elapsed time, distance
 * moved and due bursts into Spawn calls, then ages, moves and optionally collides what is alive,
 * drops the expired and reports the hits. Play, Stop and Pause steer this through flags, and
 * FinishIfDone ends the run once emission is off and the pool is empty. Steps do nothing before
 * Awake, which seeds the random source. Drawing reads the same pool and applies the lifetime
 * curves on the fly.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_collector.h"

namespace loftwing::engine {
namespace {

constexpr float kGravity = 9.81f;

float Pick(Random& random, const FloatRange& range) {
  return random.Range(range.min, range.max);
}

// Uniform over the sphere: equal slices of z cover equal areas, so picking z and the angle evenly
// does not crowd the poles.
glm::vec3 RandomUnit(Random& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float angle = random.Range(0.0f, glm::two_pi<float>());
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

void ParticleSystem::Awake() {
  // Seeded from the object, not the game's random source, so effects never shift game rolls.
  random_.Seed(0x9E3779B97F4A7C15ull ^ objectId().index);
  particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
  awoken_ = true;
}

void ParticleSystem::OnRenderableEnable() {
  if (main.playOnAwake)
    Play();
}

// Resuming from a pause leaves the cycle and carries where they were. A call while already
// emitting does not restart the cycle; after Stop a new cycle begins and older particles live on
// beside the new ones.
void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (!emitting_) {
    cycleTime_ = 0.0f;
    timeCarry_ = 0.0f;
    distanceCarry_ = 0.0f;
    nextBurst_ = 0;
    // nextBurst_ only walks forward within a cycle, so the list must be in time order. This
    // reorders the public list itself.
    std::sort(emission.bursts.begin(), emission.bursts.end(),
              [](const Burst& a, const Burst& b) { return a.time < b.time; });
  }
  // Distance counts from here, so ground covered while not emitting yields no particles.
  lastEmitterPosition_ = transform().renderedPosition();
  playing_ = true;
  emitting_ = true;
}

// Lifting the pause lets the remaining particles live out their time. If none are left, the stop
// action runs inside this call.
void ParticleSystem::Stop(StopBehavior behavior) {
  paused_ = false;
  emitting_ = false;
  if (behavior == StopBehavior::StopEmittingAndClear)
    particles_.clear();
  FinishIfDone();
}

void ParticleSystem::Pause() {
  if (playing_ || !particles_.empty())
    paused_ = true;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

// Leaves playing_ alone, so particles emitted while the system is not playing expire without a
// stop action.
void ParticleSystem::Emit(int count) {
  Spawn(count);
}

void ParticleSystem::Spawn(int count) {
  const bool world = main.simulationSpace == SimulationSpace::World;
  // From where the emitter is drawn, so that a trail of particles behind a moving body is smooth.
  const glm::mat4 toWorld = world ? transform().renderedLocalToWorldMatrix() : glm::mat4(1.0f);
  const glm::quat turn = world ? transform().renderedRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const float coneTan = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)));
  for (int i = 0; i < count; ++i) {
    // At the cap the rest of the request is dropped, not deferred.
    if (static_cast<int>(particles_.size()) >= main.maxParticles)
      return;
    glm::vec3 local(0.0f);
    glm::vec3 direction(0.0f, 1.0f, 0.0f);
    switch (shape.shape) {
      case EmitterShape::Point:
        direction = RandomUnit(random_);
        break;
      case EmitterShape::Sphere:
        direction = RandomUnit(random_);
        // The cube root spreads points evenly through the volume: half the radius holds an eighth
        // of it, and a roll of 0.125 lands at 0.5.
        local = direction * shape.radius * std::cbrt(random_.Value());
        break;
      case EmitterShape::Cone: {
        const float angle = random_.Range(0.0f, glm::two_pi<float>());
        const float r = std::sqrt(random_.Value());
        const glm::vec2 disc(std::cos(angle) * r, std::sin(angle) * r);
        local = glm::vec3(disc.x, 0.0f, disc.y) * shape.radius;
        // The tilt grows with the distance from the axis: straight up at the centre, the full cone
        // angle at the rim. At 45 degrees, a point halfway out leans by atan(0.5), about 27
        // degrees.
        direction = glm::normalize(glm::vec3(disc.x * coneTan, 1.0f, disc.y * coneTan));
        break;
      }
    }
    Particle p;
    p.velocity = direction * Pick(random_, main.startSpeed);
    p.position = local;
    if (world) {
      p.position = glm::vec3(toWorld * glm::vec4(local, 1.0f));
      p.velocity = turn * p.velocity;
    }
    p.age = 0.0f;
    // Looks divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(Pick(random_, main.startLifetime), 1e-3f);
    p.size = Pick(random_, main.startSize);
    p.color = glm::mix(main.startColor, main.startColorAlt, random_.Value());
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  Simulate(runtime().time().deltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
  if (!awoken_ || paused_ || deltaTime <= 0.0f)
    return;
  if (emitting_) {
    cycleTime_ += deltaTime;
    timeCarry_ += deltaTime * std::max(emission.rateOverTime, 0.0f);
    const glm::vec3 position = transform().renderedPosition();
    distanceCarry_ +=
        glm::length(position - lastEmitterPosition_) * std::max(emission.rateOverDistance, 0.0f);
    lastEmitterPosition_ = position;
    // Whole particles are spawned and the fraction is carried over. At 10 per second and 0.016 s
    // frames the carry grows by 0.16, so the seventh frame reaches 1.12, spawns one and keeps
    // 0.12.
    const int fromTime = static_cast<int>(timeCarry_);
    const int fromDistance = static_cast<int>(distanceCarry_);
    timeCarry_ -= static_cast<float>(fromTime);
    distanceCarry_ -= static_cast<float>(fromDistance);
    Spawn(fromTime + fromDistance);
    // One pass per cycle the step touches, so a long frame skips no bursts. With a duration of 1
    // and cycleTime_ at 2.3, two full cycles fire, then the bursts due by 0.3. Bursts timed after
    // the duration never fire.
    for (bool wrapped = true; wrapped;) {
      while (nextBurst_ < emission.bursts.size() &&
             emission.bursts[nextBurst_].time <= std::min(cycleTime_, main.duration)) {
        Spawn(emission.bursts[nextBurst_++].count);
      }
      wrapped = false;
      if (cycleTime_ >= main.duration) {
        // A zero duration would never bring cycleTime_ down and this would spin forever, so it
        // ends emission instead.
        if (main.loop && main.duration > 0.0f) {
          cycleTime_ -= main.duration;
          nextBurst_ = 0;
          wrapped = true;
        } else {
          emitting_ = false;
        }
      }
    }
  }
  const glm::vec3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
  // The floor stops a long step from reversing the motion: drag 5 over 0.25 s would give -0.25.
  const float damping = std::max(0.0f, 1.0f - main.drag * deltaTime);
  collisions_.clear();
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += deltaTime;
    if (p.age < p.lifetime) {
      p.velocity = (p.velocity + gravity * deltaTime) * damping;
      const glm::vec3 from = p.position;
      p.position += p.velocity * deltaTime;
      if (collision.enabled)
        Collide(p, from, deltaTime);
    }
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, which avoids shifting the rest but does not keep their
      // order. The index stays put because the moved particle has not been stepped yet.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    ++i;
  }
  if (!collisions_.empty() && onParticleCollision)
    onParticleCollision(collisions_);
  FinishIfDone();
}

// Cast in world space, also for local particles, so that what they hit is where they are drawn.
void ParticleSystem::Collide(Particle& p, const glm::vec3& from, float deltaTime) {
  const bool local = main.simulationSpace == SimulationSpace::Local;
  const glm::mat4 toWorld = local ? transform().localToWorldMatrix() : glm::mat4(1.0f);
  const glm::vec3 start = local ? glm::vec3(toWorld * glm::vec4(from, 1.0f)) : from;
  const glm::vec3 end = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
  const float distance = glm::length(end - start);
  if (distance <= 1e-6f)
    return;
  const glm::vec3 direction = (end - start) / distance;
  const auto hit = PhysicsWorld::Of(runtime()).Raycast(
      start, direction, distance, collision.collidesWith, QueryTriggerInteraction::Ignore);
  if (!hit)
    return;
  // Taken from the distance really covered, so for local particles it includes the object's scale.
  // Simulate has already ruled out a zero deltaTime.
  const glm::vec3 worldVelocity = direction * (distance / deltaTime);
  collisions_.push_back({hit->point, hit->normal, worldVelocity, hit->gameObject});
  // Simulate checks the age again after this call, so a loss of 1 removes the particle in the same
  // step.
  p.age += p.lifetime * std::clamp(collision.lifetimeLoss, 0.0f, 1.0f);
  // Mirrors the velocity about the surface, then scales all of it: (3, -4, 0) on flat ground with
  // bounce 0.5 becomes (1.5, 2, 0).
  const glm::vec3 reflected =
      (worldVelocity - 2.0f * glm::dot(worldVelocity, hit->normal) * hit->normal) *
      collision.bounce;
  // Lifted slightly off the surface so that the next cast does not start on it.
  const glm::vec3 rest = hit->point + hit->normal * 1e-3f;
  if (local) {
    const glm::mat4 toLocal = glm::inverse(toWorld);
    p.position = glm::vec3(toLocal * glm::vec4(rest, 1.0f));
    p.velocity = glm::vec3(toLocal * glm::vec4(reflected, 0.0f));
  } else {
    p.position = rest;
    p.velocity = reflected;
  }
}

int ParticleSystem::GetCollisionEvents(std::vector<ParticleCollisionEvent>& events) const {
  events = collisions_;
  return static_cast<int>(events.size());
}

void ParticleSystem::FinishIfDone() {
  if (!playing_ || emitting_ || !particles_.empty())
    return;
  // Cleared before the action so that it runs once, and so that a Play() from onStopped is not
  // undone.
  playing_ = false;
  switch (main.stopAction) {
    case StopAction::None:
      break;
    case StopAction::Disable:
      gameObject().SetActive(false);
      break;
    case StopAction::Destroy:
      runtime().Destroy(gameObject());
      break;
    case StopAction::Callback:
      if (onStopped)
        onStopped();
      break;
  }
}

bool ParticleSystem::Looks(const Particle& p, float& size, Color& color) const {
  const float t = p.age / p.lifetime;
  size = p.size * sizeOverLifetime.Evaluate(t, 1.0f);
  color = p.color * colorOverLifetime.Evaluate(t, Color(1.0f));
  return size > 0.0f && color.a > 0.0f;
}

void ParticleSystem::Collect(RenderCollector& collector) {
  if (particles_.empty() || drawnByCanvas)
    return;
  const bool local = main.simulationSpace == SimulationSpace::Local;
  const glm::mat4 toWorld = local ? transform().renderedLocalToWorldMatrix() : glm::mat4(1.0f);
  ForEachVisibleParticle([&](const glm::vec3& position, float size, const Color& color) {
    const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(position, 1.0f)) : position;
    collector.AddBillboard(centre, size, 0.0f, color);
  });
}

}  // namespace loftwing::engine

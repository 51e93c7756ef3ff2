#pragma once
// The older effect base: every particle system among the object's children, coloured, played,
// stopped and paused together. ParticleEffect flies such an effect from one object towards another
// on a rigid body and reports what it hits.
//
// The flight is kept in the plane of the screen: the body's velocity has no z and gravity is off,
// which is how the engine's 3D bodies stand in for a 2D one.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/render/particle_system.h"

namespace loftwing::engine {
class Rigidbody;
}

namespace loftwing::game {

class BaseEffect : public engine::Component {
 public:
  using onHitObject = std::function<void(engine::GameObject&)>;

  void Awake() override;

  void setColor(const engine::Color& color);
  void setColors(const engine::Color& from, const engine::Color& to);
  void play();
  void stop();
  void pause();

  const std::vector<engine::Ref<engine::ParticleSystem>>& system() const { return system_; }

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> system_;
};

class ParticleEffect : public BaseEffect {
 public:
  onHitObject hitListener;
  float moveSpeed = 8.0f;

  void Start() override;
  void setPositionTo(engine::GameObject& target);
  void move(engine::GameObject& start, engine::GameObject& end);
  void move(engine::Transform& start, engine::Transform& end);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<engine::Rigidbody> rb_;
};

}  // namespace loftwing::game

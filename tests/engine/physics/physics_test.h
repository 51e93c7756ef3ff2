#pragma once
// A headless runtime with a physics world, stepped one 0.02 s fixed step per frame, and builders
// for the few objects the physics tests need.

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/headless_test.h"

namespace loftwing::testing {

class PhysicsTest : public HeadlessTest {
 protected:
  static constexpr float kStep = 0.02f;

  engine::PhysicsWorld& world() { return engine::PhysicsWorld::Of(runtime()); }
  // One frame per fixed step.
  void Steps(int count) { RunFrames(count, kStep); }

  engine::GameObject& StaticBox(const std::string& name, const glm::vec3& position,
                                const glm::vec3& size) {
    engine::GameObject& object = runtime().CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().setSize(size);
    return object;
  }
  // A unit-cube body by default; gravity on, no drag.
  engine::Rigidbody& Body(const std::string& name, const glm::vec3& position, float mass = 1.0f,
                          const glm::vec3& size = glm::vec3(1.0f)) {
    engine::GameObject& object = runtime().CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().setSize(size);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.setMass(mass);
    body.setAngularDrag(0.0f);
    return body;
  }
  engine::GameObject& Ground(float height = 0.0f) {
    engine::GameObject& ground =
        StaticBox("Ground", {0.0f, height - 0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    ground.setTag("Plane");
    return ground;
  }
};

}  // namespace loftwing::testing

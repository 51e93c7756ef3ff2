#pragma once
// What the collision callbacks receive. Everything is seen from the collider being called: normals
// point from the other collider towards it, the relative velocity is the other body's velocity
// minus its own at the start of the step, and the impulse is the one that pushed it away.

#include <glm/glm.hpp>
#include <span>

#include "engine/core/ref.h"
#include "engine/physics/fwd.h"

namespace loftwing::engine {

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float separation = 0.0f;  // negative while the colliders overlap
  float impulse = 0.0f;     // normal impulse the solver applied at this point this step, N*s
};

class Collision {
 public:
  struct Parts {
    Ref<Collider> collider;
    Ref<Collider> thisCollider;
    Ref<Rigidbody> rigidbody;
    Ref<GameObject> gameObject;
    std::span<const ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};
    glm::vec3 impulse{0.0f};
  };
  explicit Collision(Parts parts) : parts_(parts) {}

  // The other collider, and the collider of the receiving side (a part of a compound body).
  Collider* collider() const { return parts_.collider.get(); }
  Collider* thisCollider() const { return parts_.thisCollider.get(); }
  // The other collider's body, if it has one.
  Rigidbody* rigidbody() const { return parts_.rigidbody.get(); }
  // The other body's object when it has a body, else the other collider's object.
  GameObject* gameObject() const { return parts_.gameObject.get(); }
  // Valid only during the callback; empty on exit.
  std::span<const ContactPoint> contacts() const { return parts_.contacts; }
  int contactCount() const { return static_cast<int>(parts_.contacts.size()); }
  const ContactPoint& GetContact(int index) const { return parts_.contacts[index]; }
  glm::vec3 relativeVelocity() const { return parts_.relativeVelocity; }
  glm::vec3 impulse() const { return parts_.impulse; }

 private:
  Parts parts_;
};

}  // namespace loftwing::engine

#pragma once
// Turns Bullet's contact manifolds into the engine's callbacks. After each step it gathers the
// touching collider pairs (parts of compound bodies told apart), compares them with the previous
// step's, and calls enter, stay or exit on the components of both sides: on each collider's object
// and, for a part of a compound body, on the body's object too. The callbacks run after Bullet is
// done, on copies, so they may destroy or deactivate objects, add bodies or cast rays.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collision.h"
#include "engine/physics/fwd.h"

class btPersistentManifold;

namespace loftwing::engine {

class BodyTable;
class BulletWorld;
struct PhysicsBody;

class ContactTracker {
 public:
  // Points farther apart than this do not count as touching.
  static constexpr float kContactOffset = 0.01f;

  ContactTracker(const BodyTable& bodies, BulletWorld& bullet);

  void Collect();
  void Dispatch();

 private:
  enum class Phase : std::uint8_t { Enter, Stay, Exit };

  struct Key {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const Key&) const = default;
    bool operator<(const Key& other) const { return a != other.a ? a < other.a : b < other.b; }
  };
  struct Pair {
    Key key;
    Ref<Collider> colliderA;
    Ref<Collider> colliderB;
    bool trigger = false;
    // Both sides asleep or static: still touching, but no stay callbacks (nothing changes).
    bool dormant = false;
    std::uint32_t first = 0;  // contact points in points_, normals towards A
    std::uint32_t count = 0;
    glm::vec3 relativeVelocity{0.0f};  // B's velocity minus A's at the start of the step
    glm::vec3 impulse{0.0f};           // on A
  };

  void GatherManifold(const btPersistentManifold& manifold, const PhysicsBody& body0,
                      const PhysicsBody& body1);
  Pair& PairFor(Collider& a, Collider& b, bool swapped, const PhysicsBody& body0,
                const PhysicsBody& body1, std::size_t firstOfManifold);
  void MergeRepeatedPairs();
  bool WasTouching(const Key& key) const;
  void Fire(Phase phase, const Pair& pair);
  void FireTrigger(Phase phase, Collider& self, Collider& other);
  void FireCollision(Phase phase, Collider& self, const Collision& collision);

  const BodyTable& bodies_;
  BulletWorld& bullet_;
  std::vector<ContactPoint> points_;
  std::vector<ContactPoint> ordered_;
  std::vector<ContactPoint> flipped_;
  std::vector<Pair> current_;
  std::vector<Pair> previous_;
};

}  // namespace loftwing::engine

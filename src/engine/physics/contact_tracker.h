#pragma once
// Turns Bullet's contact manifolds into the engine's callbacks. After each step it gathers the
// touching collider pairs (parts of compound bodies told apart), compares them with the previous
// step's, and calls enter, stay or exit on the components of both sides: on each collider's object
// and, for a part of a compound body, on the body's object too. The callbacks run after Bullet is
// done, on copies, so they may destroy or deactivate objects, add bodies or cast rays.
//
// Pairs whose sides have both slept since before the last step cannot have changed (Bullet does
// not look at them): they are carried from step to step in a set of their own, and cost a glance
// at their manifold, not a place in the sort, until a side wakes or goes.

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

  // After step number `step` (counted by the body sync, which marks the bodies it stepped).
  void Collect(std::uint64_t step);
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
    // Gathered again after sleeping in the carried set: it goes on rather than enters.
    bool wasDormant = false;
    // The collect that last carried it asleep (kLeft once it woke).
    std::uint64_t carried = 0;
  };
  static constexpr std::uint64_t kLeft = ~std::uint64_t{0};

  void GatherManifold(const btPersistentManifold& manifold, const PhysicsBody& body0,
                      const PhysicsBody& body1);
  Pair& PairFor(Collider& a, Collider& b, bool swapped, const PhysicsBody& body0,
                const PhysicsBody& body1, std::size_t firstOfManifold);
  void MergeRepeatedPairs();
  // The one pair of a manifold whose sides have slept since before the last step, when both sides
  // are single colliders; such a pair is carried instead of gathered.
  bool QuietPair(const btPersistentManifold& manifold, const PhysicsBody& body0,
                 const PhysicsBody& body1, Key& key, bool& swapped) const;
  bool Carry(const Key& key, bool swapped, const PhysicsBody& body0, const PhysicsBody& body1);
  // Moves pairs in and out of the carried set once this step's pairs are known.
  void SettleDormant();
  void AddDormant();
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
  // Pairs asleep on both sides, sorted by key, and this step's changes to them.
  std::vector<Pair> dormant_;
  std::vector<Pair> newlyDormant_;
  std::vector<Pair> goneDormant_;
  std::vector<Pair> merged_;
  // The keys of dormant_, apart: the per-step lookups then stay within a few cache lines.
  std::vector<Key> dormantKeys_;
  std::uint64_t collect_ = 0;
  std::size_t dormantCarried_ = 0;
};

}  // namespace loftwing::engine

#include "engine/physics/contact_tracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/physics/body_table.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace loftwing::engine {
namespace {

constexpr std::size_t kReservePairs = 512;
constexpr std::size_t kReservePoints = 2048;

glm::vec3 StepStartVelocity(const PhysicsBody& body) {
  return body.kind == BodyKind::Rigid ? body.stepStartVelocity : glm::vec3(0.0f);
}

// Calls `hook` on every live component of `object`; components added by a hook wait for the next.
template <class Hook>
void CallComponents(GameObject& object, Hook hook) {
  const auto& components = object.components();
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component* component = components[i].get();
    if (!component->isActiveAndEnabled())
      continue;
    GuardedCall([&] { hook(*component); });
  }
}

// The object itself, then the body's object when the collider is a part of a body elsewhere.
template <class Hook>
void CallSide(Collider& self, Hook hook) {
  GameObject& own = self.gameObject();
  const Rigidbody* body = self.attachedRigidbody();
  Ref<GameObject> carrier = body != nullptr ? &body->gameObject() : nullptr;
  CallComponents(own, hook);
  if (GameObject* other = carrier.get(); other != nullptr && other != &own) {
    CallComponents(*other, hook);
  }
}

// The collision as `self` sees it: the other side's collider, body and object.
Collision SeenFrom(Collider& self, Collider& other, std::span<const ContactPoint> contacts,
                   const glm::vec3& relativeVelocity, const glm::vec3& impulse) {
  Rigidbody* body = other.attachedRigidbody();
  return Collision({.collider = &other,
                    .thisCollider = &self,
                    .rigidbody = body,
                    .gameObject = body != nullptr ? &body->gameObject() : &other.gameObject(),
                    .contacts = contacts,
                    .relativeVelocity = relativeVelocity,
                    .impulse = impulse});
}

}  // namespace

ContactTracker::ContactTracker(const BodyTable& bodies, BulletWorld& bullet)
    : bodies_(bodies), bullet_(bullet) {
  points_.reserve(kReservePoints);
  ordered_.reserve(kReservePoints);
  flipped_.reserve(kReservePoints);
  current_.reserve(kReservePairs);
  previous_.reserve(kReservePairs);
}

void ContactTracker::Collect() {
  points_.clear();
  current_.clear();
  btCollisionDispatcher& dispatcher = bullet_.dispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0)
      continue;
    const PhysicsBody* body0 = bodies_.Of(manifold.getBody0());
    const PhysicsBody* body1 = bodies_.Of(manifold.getBody1());
    if (body0 != nullptr && body1 != nullptr)
      GatherManifold(manifold, *body0, *body1);
  }
  std::sort(current_.begin(), current_.end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });
  MergeRepeatedPairs();
}

void ContactTracker::GatherManifold(const btPersistentManifold& manifold, const PhysicsBody& body0,
                                    const PhysicsBody& body1) {
  const bool dormant = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
  const std::size_t firstOfManifold = current_.size();
  for (int j = 0; j < manifold.getNumContacts(); ++j) {
    const btManifoldPoint& point = manifold.getContactPoint(j);
    if (point.getDistance() > kContactOffset)
      continue;
    Collider* a = PartAt(body0, point.m_index0);
    Collider* b = PartAt(body1, point.m_index1);
    if (a == nullptr || b == nullptr)
      continue;
    const bool swapped = a->serial_ > b->serial_;
    if (swapped)
      std::swap(a, b);
    Pair& pair = PairFor(*a, *b, swapped, body0, body1, firstOfManifold);
    if (dormant && (pair.dormant || (pair.count == 0 && WasTouching(pair.key)))) {
      // Asleep: the pair still touches, but nobody is told again, so its points are not needed.
      pair.dormant = true;
      continue;
    }
    ContactPoint contact;
    contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    contact.normal = ToGlm(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
    contact.separation = point.getDistance();
    contact.impulse = point.getAppliedImpulse();
    pair.impulse += contact.normal * contact.impulse;
    // One manifold serves one pair of colliders; a stray point of another pair is left out, so
    // that each pair's points stay side by side.
    if (&pair != &current_.back())
      continue;
    points_.push_back(contact);
    pair.count += 1;
  }
}

ContactTracker::Pair& ContactTracker::PairFor(Collider& a, Collider& b, bool swapped,
                                              const PhysicsBody& body0, const PhysicsBody& body1,
                                              std::size_t firstOfManifold) {
  const Key key{a.serial_, b.serial_};
  for (std::size_t k = current_.size(); k > firstOfManifold; --k) {
    if (current_[k - 1].key == key)
      return current_[k - 1];
  }
  Pair& pair = current_.emplace_back();
  pair.key = key;
  pair.colliderA = &a;
  pair.colliderB = &b;
  pair.trigger = body0.trigger || body1.trigger;
  pair.first = static_cast<std::uint32_t>(points_.size());
  const glm::vec3 relative = StepStartVelocity(body1) - StepStartVelocity(body0);
  pair.relativeVelocity = swapped ? -relative : relative;
  return pair;
}

bool ContactTracker::WasTouching(const Key& key) const {
  const auto it = std::lower_bound(previous_.begin(), previous_.end(), key,
                                   [](const Pair& pair, const Key& k) { return pair.key < k; });
  return it != previous_.end() && it->key == key;
}

void ContactTracker::MergeRepeatedPairs() {
  // Rare: a second manifold for the same two colliders (Bullet's predictive contact for a fast
  // body next to the ordinary one). Fold them into one pair with its points side by side.
  bool repeated = false;
  for (std::size_t i = 1; i < current_.size() && !repeated; ++i) {
    repeated = current_[i].key == current_[i - 1].key;
  }
  if (!repeated)
    return;
  ordered_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < current_.size(); ++i) {
    const Pair pair = current_[i];
    if (kept > 0 && current_[kept - 1].key == pair.key) {
      Pair& into = current_[kept - 1];
      into.dormant = into.dormant && pair.dormant;
      into.impulse += pair.impulse;
      into.count += pair.count;
    } else {
      current_[kept] = pair;
      current_[kept].first = static_cast<std::uint32_t>(ordered_.size());
      ++kept;
    }
    ordered_.insert(ordered_.end(), points_.begin() + pair.first,
                    points_.begin() + pair.first + pair.count);
  }
  current_.resize(kept);
  std::swap(points_, ordered_);
}

void ContactTracker::Dispatch() {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < current_.size() || j < previous_.size()) {
    if (j == previous_.size() || (i < current_.size() && current_[i].key < previous_[j].key)) {
      Fire(Phase::Enter, current_[i++]);
    } else if (i == current_.size() || previous_[j].key < current_[i].key) {
      Fire(Phase::Exit, previous_[j++]);
    } else {
      if (!current_[i].dormant)
        Fire(Phase::Stay, current_[i]);
      ++i;
      ++j;
    }
  }
  std::swap(previous_, current_);
}

void ContactTracker::Fire(Phase phase, const Pair& pair) {
  // A collider destroyed since has nobody left to tell, and nothing to hand over.
  Collider* a = pair.colliderA.get();
  Collider* b = pair.colliderB.get();
  if (a == nullptr || b == nullptr)
    return;
  if (pair.trigger) {
    FireTrigger(phase, *a, *b);
    if (pair.colliderA.alive() && pair.colliderB.alive())
      FireTrigger(phase, *b, *a);
    return;
  }
  std::span<const ContactPoint> towardsA;
  if (phase != Phase::Exit)
    towardsA = {points_.data() + pair.first, pair.count};
  FireCollision(phase, *a, SeenFrom(*a, *b, towardsA, pair.relativeVelocity, pair.impulse));
  a = pair.colliderA.get();
  b = pair.colliderB.get();
  if (a == nullptr || b == nullptr)
    return;
  flipped_.clear();
  for (ContactPoint point : towardsA) {
    point.normal = -point.normal;
    flipped_.push_back(point);
  }
  FireCollision(phase, *b, SeenFrom(*b, *a, flipped_, -pair.relativeVelocity, -pair.impulse));
}

void ContactTracker::FireTrigger(Phase phase, Collider& self, Collider& other) {
  using Hook = void (Component::*)(Collider&);
  static constexpr Hook kHooks[] = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                    &Component::OnTriggerExit};
  const Ref<Collider> otherRef = other;
  CallSide(self, [&](Component& component) {
    if (Collider* live = otherRef.get())
      (component.*kHooks[static_cast<int>(phase)])(*live);
  });
}

void ContactTracker::FireCollision(Phase phase, Collider& self, const Collision& collision) {
  using Hook = void (Component::*)(const Collision&);
  static constexpr Hook kHooks[] = {&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                    &Component::OnCollisionExit};
  CallSide(self,
           [&](Component& component) { (component.*kHooks[static_cast<int>(phase)])(collision); });
}

}  // namespace loftwing::engine

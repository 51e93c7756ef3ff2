/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. Collect gathers the step's
 * touching pairs, keyed by collider serials, then sorts and merges them; Dispatch walks them
 * against the last step's pairs and tells both sides what changed. Pairs whose bodies sleep can
 * move to a separate dormant set, carried along without points or callbacks until they wake or
 * end. The searches are binary, so the lists they run on must be sorted by key. Each Collect needs
 * its Dispatch, which makes the current pairs the previous ones.
 */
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

// B's velocity minus A's as the step began, A being the side of the lower serial.
glm::vec3 RelativeVelocity(const PhysicsBody& body0, const PhysicsBody& body1, bool swapped) {
  const glm::vec3 relative = StepStartVelocity(body1) - StepStartVelocity(body0);
  return swapped ? -relative : relative;
}

template <class Pairs, class Key>
auto FindPair(Pairs& pairs, const Key& key) {
  // Needs `pairs` sorted by key; a missing key gives end(), not the insertion point.
  const auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                   [](const auto& pair, const Key& k) { return pair.key < k; });
  return it != pairs.end() && it->key == key ? it : pairs.end();
}

// Calls `hook` on every live component of `object`; components added by a hook wait for the next.
template <class Hook>
void CallComponents(GameObject& object, Hook hook) {
  const auto& components = object.components();
  const std::size_t count = components.size();
  // The first bound leaves out components a hook adds, the second ends the walk in time when a
  // hook removes some.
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
  // Taken before the first hook runs, as a hook may destroy the body's object; the Ref then gives
  // nullptr.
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
  // Buffers that are swapped with each other, such as points_ with ordered_ and dormant_ with
  // merged_, get equal room, so a swap does not bring in a small one.
  points_.reserve(kReservePoints);
  ordered_.reserve(kReservePoints);
  flipped_.reserve(kReservePoints);
  current_.reserve(kReservePairs);
  previous_.reserve(kReservePairs);
  dormant_.reserve(kReservePairs);
  newlyDormant_.reserve(kReservePairs);
  goneDormant_.reserve(kReservePairs);
  merged_.reserve(kReservePairs);
  dormantKeys_.reserve(kReservePairs);
}

void ContactTracker::Collect(std::uint64_t step) {
  collect_ = step;
  points_.clear();
  current_.clear();
  newlyDormant_.clear();
  goneDormant_.clear();
  dormantCarried_ = 0;
  btCollisionDispatcher& dispatcher = bullet_.dispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0)
      continue;
    const PhysicsBody* body0 = bodies_.Of(manifold.getBody0());
    const PhysicsBody* body1 = bodies_.Of(manifold.getBody1());
    if (body0 == nullptr || body1 == nullptr)
      continue;
    Key key;
    bool swapped = false;
    // A quiet pair that neither the dormant set nor the last step knows is gathered in full, so
    // that it can still enter.
    if (QuietPair(manifold, *body0, *body1, key, swapped) && Carry(key, swapped, *body0, *body1))
      continue;
    GatherManifold(manifold, *body0, *body1);
  }
  // The order matters: merging needs equal keys side by side, and settling searches the sorted,
  // merged list.
  std::sort(current_.begin(), current_.end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });
  MergeRepeatedPairs();
  SettleDormant();
}

bool ContactTracker::QuietPair(const btPersistentManifold& manifold, const PhysicsBody& body0,
                               const PhysicsBody& body1, Key& key, bool& swapped) const {
  if (manifold.getBody0()->isActive() || manifold.getBody1()->isActive())
    return false;
  // A zero serial means the entry has no single collider, so the contact's part indices are needed
  // to tell the pair. For the step test below, take step 10: a pose written in step 9 gives 10 >=
  // 10 and is too recent, one from step 8 passes.
  const std::uint64_t a = body0.soleSerial;
  const std::uint64_t b = body1.soleSerial;
  // Asleep now but stepped in this step or the last: it may have fallen asleep in this very step,
  // after Bullet updated its contacts.
  if (a == 0 || b == 0 || body0.writtenStep + 1 >= collect_ || body1.writtenStep + 1 >= collect_)
    return false;
  bool touching = false;
  for (int j = 0; j < manifold.getNumContacts() && !touching; ++j)
    touching = manifold.getContactPoint(j).getDistance() <= kContactOffset;
  if (!touching)
    return false;
  // Serials 7 and 3 give the key {3, 7} with swapped set, so the order in which Bullet lists the
  // bodies does not matter.
  swapped = a > b;
  key = swapped ? Key{b, a} : Key{a, b};
  return true;
}

bool ContactTracker::Carry(const Key& key, bool swapped, const PhysicsBody& body0,
                           const PhysicsBody& body1) {
  if (const auto it = std::lower_bound(dormantKeys_.begin(), dormantKeys_.end(), key);
      it != dormantKeys_.end() && *it == key) {
    // dormantKeys_ mirrors dormant_ entry by entry, so the position found in one serves for the
    // other.
    Pair& pair = dormant_[static_cast<std::size_t>(it - dormantKeys_.begin())];
    // Two manifolds may name the same pair; counting it once keeps dormantCarried_ comparable with
    // the size of the set.
    if (pair.carried != collect_) {
      pair.carried = collect_;
      ++dormantCarried_;
    }
    return true;
  }
  // Touching at the last step and asleep since: it joins the carried set as gathering would have
  // found it, dormant and without points.
  const auto it = FindPair(previous_, key);
  if (it == previous_.end())
    return false;
  // Marks the old entry as well, so that Dispatch does not take its absence from current_ for an
  // exit.
  it->carried = collect_;
  Pair& pair = newlyDormant_.emplace_back(*it);
  pair.dormant = true;
  pair.first = 0;
  pair.count = 0;
  pair.impulse = glm::vec3(0.0f);
  pair.relativeVelocity = RelativeVelocity(body0, body1, swapped);
  pair.carried = collect_;
  return true;
}

void ContactTracker::SettleDormant() {
  std::size_t woken = 0;
  if (!dormant_.empty()) {
    // A dormant pair that was gathered again leaves the set; wasDormant keeps Dispatch from
    // greeting it as new.
    for (Pair& pair : current_) {
      if (const auto it = FindPair(dormant_, pair.key); it != dormant_.end()) {
        pair.wasDormant = true;
        it->carried = kLeft;
        ++woken;
      }
    }
  }
  // Every carried pair seen again and none woken: the set stays as it is, unwalked.
  const bool shrinks = woken > 0 || dormantCarried_ != dormant_.size();
  if (shrinks) {
    // Neither carried nor gathered: the pair has ended and is kept for its exit callback. Walking
    // the sorted set puts these in key order too, as Dispatch needs.
    for (const Pair& pair : dormant_) {
      if (pair.carried != collect_ && pair.carried != kLeft)
        goneDormant_.push_back(pair);
    }
    std::erase_if(dormant_, [this](const Pair& pair) { return pair.carried != collect_; });
  }
  if (!newlyDormant_.empty())
    AddDormant();
  if (shrinks || !newlyDormant_.empty()) {
    // Rebuilt after both changes, or Carry would pick wrong entries by index.
    dormantKeys_.clear();
    for (const Pair& pair : dormant_)
      dormantKeys_.push_back(pair.key);
  }
}

void ContactTracker::AddDormant() {
  const auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
  std::sort(newlyDormant_.begin(), newlyDormant_.end(), byKey);
  // Into a buffer of our own: std::inplace_merge would take a temporary one from the heap.
  merged_.clear();
  auto kept = dormant_.begin();
  for (std::size_t i = 0; i < newlyDormant_.size(); ++i) {
    const Pair& pair = newlyDormant_[i];
    // Skips a pair queued twice by two manifolds, and one that another manifold put into current_,
    // as a pair must not be in both lists.
    if ((i > 0 && newlyDormant_[i - 1].key == pair.key) ||
        FindPair(current_, pair.key) != current_.end()) {
      continue;
    }
    for (; kept != dormant_.end() && kept->key < pair.key; ++kept)
      merged_.push_back(*kept);
    merged_.push_back(pair);
  }
  merged_.insert(merged_.end(), kept, dormant_.end());
  std::swap(dormant_, merged_);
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
    // The test for count == 0 limits the search to a pair with no recorded points. One that first
    // touches while asleep takes its points and enters.
    if (dormant && (pair.dormant || (pair.count == 0 && WasTouching(pair.key)))) {
      // Asleep: the pair still touches, but nobody is told again, so its points are not needed.
      pair.dormant = true;
      continue;
    }
    ContactPoint contact;
    contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from body1 towards body0. Unswapped, A is on body0 and it fits;
    // swapped, it is turned to keep pointing towards A.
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
  // Looks back only at pairs this manifold added. The same colliders under an earlier manifold get
  // a second entry, which MergeRepeatedPairs folds.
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
  pair.relativeVelocity = RelativeVelocity(body0, body1, swapped);
  return pair;
}

bool ContactTracker::WasTouching(const Key& key) const {
  return FindPair(previous_, key) != previous_.end() || FindPair(dormant_, key) != dormant_.end();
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
  // Entries X, X and Y with 2, 1 and 1 points become X with first 0 and count 3, then Y with first
  // 3 and count 1.
  for (std::size_t i = 0; i < current_.size(); ++i) {
    // A copy, because when kept equals i the write to `first` below would lose the old start that
    // the insert still needs.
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
  // In key order over this step's pairs, the last step's, and carried pairs that ended asleep;
  // pairs carried on asleep say nothing.
  std::size_t i = 0;
  std::size_t j = 0;
  std::size_t k = 0;
  // A pair that Carry moved to the dormant set this step still touches, so it gets no exit.
  auto goes = [this](const Pair& before) {
    if (before.carried != collect_)
      Fire(Phase::Exit, before);
  };
  // With keys K1 < K2 < K3 and all awake, current K1 and K3 against previous K1 and K2 gives Stay
  // for K1, Exit for K2 and Enter for K3.
  while (i < current_.size() || j < previous_.size() || k < goneDormant_.size()) {
    if (k < goneDormant_.size() &&
        (i == current_.size() || goneDormant_[k].key < current_[i].key) &&
        (j == previous_.size() || goneDormant_[k].key < previous_[j].key)) {
      Fire(Phase::Exit, goneDormant_[k++]);
    } else if (j == previous_.size() ||
               (i < current_.size() && current_[i].key < previous_[j].key)) {
      const Pair& pair = current_[i++];
      // A woken pair is missing from previous_ though it was touching all along, so it resumes
      // with Stay, or with silence if it is still asleep.
      if (!pair.wasDormant) {
        Fire(Phase::Enter, pair);
      } else if (!pair.dormant) {
        Fire(Phase::Stay, pair);
      }
    } else if (i == current_.size() || previous_[j].key < current_[i].key) {
      goes(previous_[j++]);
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
  // An exit gets no points, since an ended pair's range refers to an earlier step whose points
  // have been cleared. Its velocity and impulse are the ones last stored.
  std::span<const ContactPoint> towardsA;
  if (phase != Phase::Exit)
    towardsA = {points_.data() + pair.first, pair.count};
  FireCollision(phase, *a, SeenFrom(*a, *b, towardsA, pair.relativeVelocity, pair.impulse));
  a = pair.colliderA.get();
  b = pair.colliderB.get();
  if (a == nullptr || b == nullptr)
    return;
  // B's view mirrors A's: normals, relative velocity and the summed impulse change sign, while
  // separation and the scalar impulse of a point stay.
  flipped_.clear();
  for (ContactPoint point : towardsA) {
    point.normal = -point.normal;
    flipped_.push_back(point);
  }
  FireCollision(phase, *b, SeenFrom(*b, *a, flipped_, -pair.relativeVelocity, -pair.impulse));
}

void ContactTracker::FireTrigger(Phase phase, Collider& self, Collider& other) {
  using Hook = void (Component::*)(Collider&);
  // Indexed by Phase, so the order here must match its enumerators.
  static constexpr Hook kHooks[] = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                    &Component::OnTriggerExit};
  const Ref<Collider> otherRef = other;
  // Checked again for each component, since an earlier hook may have destroyed the other collider.
  CallSide(self, [&](Component& component) {
    if (Collider* live = otherRef.get())
      (component.*kHooks[static_cast<int>(phase)])(*live);
  });
}

void ContactTracker::FireCollision(Phase phase, Collider& self, const Collision& collision) {
  using Hook = void (Component::*)(const Collision&);
  static constexpr Hook kHooks[] = {&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                    &Component::OnCollisionExit};
  // Needs no such check: Collision holds Refs, which give nullptr for what a hook destroyed.
  CallSide(self,
           [&](Component& component) { (component.*kHooks[static_cast<int>(phase)])(collision); });
}

}  // namespace loftwing::engine

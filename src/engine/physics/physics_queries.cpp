/*
 * Runs ray and sphere tests through Bullet and turns the raw results into colliders. A query first
 * checks its input, then hands Bullet a collector; the collector's filter drops whole bodies in
 * needsCollision and then single parts as results come in. Ray hits travel as fractions of the
 * ray's length until MakeHit gets them as distances and works out the points. The const queries
 * write to a shared probe, sphere and hit list, so one instance can serve one query at a time.
 */
#include "engine/physics/physics_queries.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/body_table.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace loftwing::engine {
namespace {

struct QueryFilter {
  const BodyTable& bodies;
  std::uint32_t layerMask;
  bool hitTriggers;

  // Works per body, so a compound body passes as soon as one bit of its layerBits is in the mask;
  // Part later checks the layer of the part that was hit. The trigger choice is settled here.
  bool Admits(const btBroadphaseProxy* proxy) const {
    const PhysicsBody* body =
        bodies.Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return body != nullptr && (body->layerBits & layerMask) != 0 && (hitTriggers || !body->trigger);
  }
  // Null tells the collector to drop the result: the object has no body, the index leads to no
  // collider, or that collider's own layer is outside the mask.
  Collider* Part(const btCollisionObject* object, int index) const {
    const PhysicsBody* body = bodies.Of(object);
    Collider* collider = body != nullptr ? PartAt(*body, index) : nullptr;
    if (collider == nullptr || (LayerBit(collider->gameObject().layer()) & layerMask) == 0) {
      return nullptr;
    }
    return collider;
  }
};

template <class Hit>
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  // With `all`, every collider's nearest hit goes there; otherwise only the nearest is kept.
  RayCollector(const QueryFilter& filter, std::vector<Hit>* all) : filter_(filter), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Admits(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    const int part =
        result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = filter_.Part(result.m_collisionObject, part);
    // Returning the fraction unchanged lets the ray go on past a part that was filtered out, so it
    // can still hit one behind it.
    if (collider == nullptr)
      return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const Hit hit{result.m_hitFraction, collider, ToGlm(normal)};
    // The fraction stays at its initial 1, so Bullet doesn't shorten the ray and colliders behind
    // the first are reported too. A collider met at 0.6 and again at 0.4 keeps one entry, at 0.4.
    if (all_ != nullptr) {
      auto same = std::find_if(all_->begin(), all_->end(),
                               [collider](const Hit& h) { return h.collider == collider; });
      if (same == all_->end()) {
        all_->push_back(hit);
      } else if (hit.fraction < same->fraction) {
        *same = hit;
      }
      return m_closestHitFraction;
    }
    // The smaller fraction goes back to Bullet, which then skips anything farther. hasHit looks at
    // m_collisionObject, so if that were not set Raycast would report a miss.
    if (result.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = result.m_hitFraction;
      m_collisionObject = result.m_collisionObject;
      nearest_ = hit;
    }
    return m_closestHitFraction;
  }

  const Hit& nearest() const { return nearest_; }

 private:
  const QueryFilter& filter_;
  std::vector<Hit>* all_;
  Hit nearest_{};
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe,
                   std::vector<Ref<Collider>>& found)
      : filter_(filter), probe_(probe), found_(found) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Admits(proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                           int firstIndex, const btCollisionObjectWrapper* second, int,
                           int secondIndex) override {
    // Bullet can also report pairs that are close but still apart, with a positive distance; zero
    // counts as touching.
    if (point.getDistance() > 0.0f)
      return 0.0f;
    // The probe may come as either side, and the part index has to be taken from the other one.
    const bool probeFirst = first->getCollisionObject() == &probe_;
    const btCollisionObject* other =
        probeFirst ? second->getCollisionObject() : first->getCollisionObject();
    Collider* collider = filter_.Part(other, probeFirst ? secondIndex : firstIndex);
    if (collider == nullptr)
      return 0.0f;
    const Ref<Collider> ref = collider;
    // One pair can yield several contact points, so a collider already found is not added again.
    if (std::find(found_.begin(), found_.end(), ref) == found_.end())
      found_.push_back(ref);
    return 0.0f;
  }

 private:
  const QueryFilter& filter_;
  const btCollisionObject& probe_;
  std::vector<Ref<Collider>>& found_;
};

// The unit direction and usable length of a ray, or false for a ray that cannot hit anything.
bool PrepareRay(const glm::vec3& direction, float maxDistance, glm::vec3& unit, float& length) {
  const float squared = glm::dot(direction, direction);
  // The negated comparisons also turn away NaN. A direction of (0, 0, 2) with infinite distance
  // gives unit (0, 0, 1) and length 100000.
  if (!(squared > 1e-12f) || !(maxDistance > 0.0f))
    return false;
  unit = direction / std::sqrt(squared);
  length = std::min(maxDistance, PhysicsQueries::kMaxRayLength);
  return true;
}

RaycastHit MakeHit(Collider& collider, const glm::vec3& origin, const glm::vec3& unit,
                   float distance, const glm::vec3& normal) {
  RaycastHit hit;
  hit.collider = &collider;
  hit.rigidbody = collider.attachedRigidbody();
  hit.gameObject = &collider.gameObject();
  hit.point = origin + unit * distance;
  const float squared = glm::dot(normal, normal);
  hit.normal = squared > 0.0f ? normal / std::sqrt(squared) : normal;
  hit.distance = distance;
  return hit;
}

}  // namespace

PhysicsQueries::PhysicsQueries(const BodyTable& bodies, BulletWorld& bullet)
    : bodies_(bodies),
      bullet_(bullet),
      sphere_(std::make_unique<btSphereShape>(1.0f)),
      probe_(std::make_unique<btCollisionObject>()) {
  probe_->setCollisionShape(sphere_.get());
}

// Defined here because unique_ptr needs the complete Bullet types to delete them, and the header
// only declares them.
PhysicsQueries::~PhysicsQueries() = default;

std::optional<RaycastHit> PhysicsQueries::Raycast(const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance,
                                                  std::uint32_t layerMask, bool hitTriggers) const {
  glm::vec3 unit;
  float length = 0.0f;
  if (!PrepareRay(direction, maxDistance, unit, length))
    return std::nullopt;
  const QueryFilter filter{bodies_, layerMask, hitTriggers};
  RayCollector<RayHit> collector(filter, nullptr);
  bullet_.world().rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
  if (!collector.hasHit())
    return std::nullopt;
  const RayHit& nearest = collector.nearest();
  // With a length of 40, a fraction of 0.25 becomes a distance of 10.
  return MakeHit(*nearest.collider, origin, unit, nearest.fraction * length, nearest.normal);
}

int PhysicsQueries::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                               float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                               std::vector<RaycastHit>& hits) const {
  hits.clear();
  glm::vec3 unit;
  float length = 0.0f;
  if (!PrepareRay(direction, maxDistance, unit, length))
    return 0;
  const QueryFilter filter{bodies_, layerMask, hitTriggers};
  rayHits_.clear();
  RayCollector<RayHit> collector(filter, &rayHits_);
  bullet_.world().rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
  std::sort(rayHits_.begin(), rayHits_.end(),
            [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
  for (const RayHit& hit : rayHits_) {
    hits.push_back(MakeHit(*hit.collider, origin, unit, hit.fraction * length, hit.normal));
  }
  return static_cast<int>(hits.size());
}

int PhysicsQueries::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                  bool hitTriggers, std::vector<Ref<Collider>>& colliders) const {
  colliders.clear();
  if (!(radius > 0.0f))
    return 0;
  // The one sphere is resized and moved for each call; the probe is handed to contactTest without
  // being added to the world, so rays and steps don't meet it.
  sphere_->setUnscaledRadius(radius);
  probe_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  const QueryFilter filter{bodies_, layerMask, hitTriggers};
  OverlapCollector collector(filter, *probe_, colliders);
  bullet_.world().contactTest(probe_.get(), collector);
  return static_cast<int>(colliders.size());
}

}  // namespace loftwing::engine

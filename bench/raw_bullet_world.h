#pragma once
// The raw Bullet side of the benchmarks that measure our physics layer against it: a world of
// Bullet's default parts, bodies made straight from shapes, and the two bodies the engine builds
// in its own way (a height field placed as a TerrainCollider places it, and a compound sharing its
// mass among its children by volume about their principal axes), so that both sides step the
// same bodies. Include it in a benchmark's one source file.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

inline btVector3 Bt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion Bt(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}

// One child of a compound body: its shape, its pose in the body and its volume.
struct CompoundChild {
  std::unique_ptr<btCollisionShape> shape;
  btTransform pose;
  float volume = 0.0f;
};

class RawBulletWorld {
 public:
  RawBulletWorld()
      : dispatcher_(&configuration_),
        world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // As the engine's world: only awake bodies get their bounds refreshed each step, so the
    // comparison measures our layer, not a Bullet setting one side has and the other lacks.
    world_.setForceUpdateAllAabbs(false);
  }
  ~RawBulletWorld() {
    for (auto& body : bodies_)
      world_.removeRigidBody(body.get());
  }
  RawBulletWorld(const RawBulletWorld&) = delete;
  RawBulletWorld& operator=(const RawBulletWorld&) = delete;

  void Step(float seconds) { world_.stepSimulation(seconds, 0, seconds); }
  const std::vector<std::unique_ptr<btRigidBody>>& bodies() const { return bodies_; }

  // `unitInertia` overrides the shape's own inertia for one kilogram (a compound's principal one).
  // A moving body gets the same sweep against tunnelling as the engine gives one of its thickness.
  btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, float mass, const btTransform& pose,
                   const std::optional<btVector3>& unitInertia = std::nullopt) {
    btVector3 inertia(0, 0, 0);
    if (unitInertia) {
      inertia = *unitInertia * mass;
    } else if (mass > 0) {
      shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(pose);
    if (mass > 0)
      SetUpCcd(*body);
    world_.addRigidBody(body.get());
    btRigidBody* added = body.get();
    shapes_.push_back(std::move(shape));
    bodies_.push_back(std::move(body));
    return added;
  }

  // Heights row by row, `samplesX` a row, over `size` (x, z) from the corner `origin`.
  btRigidBody* AddTerrain(std::vector<float> heights, int samplesX, int samplesZ, glm::vec2 size,
                          const glm::vec3& origin) {
    heights_ = std::move(heights);
    const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
    auto field = std::make_unique<btHeightfieldTerrainShape>(samplesX, samplesZ, heights_.data(),
                                                             *low, *high, 1, false);
    field->setLocalScaling(btVector3(size.x / static_cast<float>(samplesX - 1), 1.0f,
                                     size.y / static_cast<float>(samplesZ - 1)));
    const glm::vec3 centre =
        origin + glm::vec3(size.x * 0.5f, (*low + *high) * 0.5f, size.y * 0.5f);
    return Add(std::move(field), 0.0f, btTransform(btQuaternion::getIdentity(), Bt(centre)));
  }

  // `pose` is the body's root; the body itself sits at its children's principal axes.
  btRigidBody* AddCompound(std::vector<CompoundChild> children, float mass,
                           const btTransform& pose) {
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<float> masses;
    float total = 0.0f;
    for (const CompoundChild& child : children)
      total += child.volume;
    for (CompoundChild& child : children) {
      compound->addChildShape(child.pose, child.shape.get());
      masses.push_back(child.volume / total);
      shapes_.push_back(std::move(child.shape));
    }
    btTransform principal;
    btVector3 inertia;
    compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      compound->updateChildTransform(i, principal.inverse() * compound->getChildTransform(i));
    return Add(std::move(compound), mass, pose * principal, inertia);
  }

 private:
  static void SetUpCcd(btRigidBody& body) {
    btVector3 min;
    btVector3 max;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    body.setCcdMotionThreshold(half[half.minAxis()]);
    body.setCcdSweptSphereRadius(half[half.minAxis()] * 0.5f);
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<float> heights_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

}  // namespace bench

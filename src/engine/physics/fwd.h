#pragma once
// Forward declarations of the physics module (Collider and Collision are in engine/core/fwd.h).

#include <cstdint>

#include "engine/core/fwd.h"

namespace loftwing::engine {

class PhysicsWorld;
class Rigidbody;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class ConvexCollider;
class TerrainCollider;
class HingeJoint;
class ConeTwistJoint;
class FixedJoint;
struct PhysicsBody;
struct ContactPoint;
struct RaycastHit;
enum class ForceMode : std::uint8_t;
enum class QueryTriggerInteraction : std::uint8_t;

}  // namespace loftwing::engine

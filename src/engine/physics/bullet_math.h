#pragma once
// Conversions between the engine's glm values and Bullet's. Both read the same left-handed numbers
// (rotation about +y turns +z towards +x), so the conversions only copy. Also the cap on a body's
// spin, shared by the rigid body's setter and the step.

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace loftwing::engine {

inline btVector3 ToBullet(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

// `w` shortened to `most` when longer, same direction.
inline btVector3 CappedSpin(const btVector3& w, float most) {
  const btScalar length2 = w.length2();
  return length2 > most * most ? w * (most / btSqrt(length2)) : w;
}

}  // namespace loftwing::engine

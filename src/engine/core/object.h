#pragma once
// Base of everything that lives in a scene (objects and components). Each instance holds a
// generational id, so that a Ref to it can tell when it has been destroyed instead of dangling.

#include <cstdint>

namespace loftwing::engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId objectId() const { return id_; }

  // True while the instance exists; a destroyed object's id never comes alive again.
  static bool IsAlive(ObjectId id);

 private:
  ObjectId id_;
};

}  // namespace loftwing::engine

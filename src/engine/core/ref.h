#pragma once
// A non-owning, liveness-checked link to an engine object: get() yields nullptr once the object has
// been destroyed, so holders check "still alive" instead of keeping a dangling pointer. Reaching
// through an empty or dead Ref (-> or *) is a programming error, caught in debug builds.

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace loftwing::engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object)  // NOLINT(google-explicit-constructor): a Ref is made from a pointer everywhere
      : id_(object != nullptr ? static_cast<const Object*>(object)->objectId() : ObjectId{}),
        object_(object) {}
  Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)

  template <class U>
  Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : id_(other.id()), object_(other.unchecked()) {}

  T* get() const { return Object::IsAlive(id_) ? object_ : nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }

  // Two Refs are equal when they name the same instance, alive or not.
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(const T* other) const { return get() == other; }

  ObjectId id() const { return id_; }
  T* unchecked() const { return object_; }
  void reset() { *this = Ref(); }

 private:
  T* checked() const {
    T* object = get();
    LW_ASSERT(object != nullptr, "reached through an empty or destroyed Ref");
    return object;
  }

  ObjectId id_;
  T* object_ = nullptr;
};

}  // namespace loftwing::engine

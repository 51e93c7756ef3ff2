#pragma once
// A generational handle into the physics world's table of bodies: stale handles resolve to nothing.

#include <cstdint>

namespace loftwing::engine {

struct BodyHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 names no body
  explicit operator bool() const { return generation != 0; }
  bool operator==(const BodyHandle&) const = default;
};

}  // namespace loftwing::engine

#pragma once
// The 32x32 layer collision matrix: which layers' colliders may touch. All pairs collide at first.

#include <array>
#include <cstdint>

namespace loftwing::engine {

class LayerMatrix {
 public:
  LayerMatrix();

  bool Collide(int a, int b) const;
  void Set(int a, int b, bool collide);
  // The layers that collide with at least one of `layers`.
  std::uint32_t CollidesWith(std::uint32_t layers) const;

 private:
  std::array<std::uint32_t, 32> rows_;
};

}  // namespace loftwing::engine

/*
 * Keeps a symmetric layer table as 32 rows of bits, where bit b of row a says whether layers a and
 * b collide; Set writes both mirrored bits, so a lookup may start from either layer.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/physics/physics_query.h"

namespace loftwing::engine {

LayerMatrix::LayerMatrix() {
  rows_.fill(kAllLayers);
}

bool LayerMatrix::Collide(int a, int b) const {
  return (rows_[a] & LayerBit(b)) != 0;
}

void LayerMatrix::Set(int a, int b, bool collide) {
  if (collide) {
    rows_[a] |= LayerBit(b);
    rows_[b] |= LayerBit(a);
  } else {
    rows_[a] &= ~LayerBit(b);
    rows_[b] &= ~LayerBit(a);
  }
}

std::uint32_t LayerMatrix::CollidesWith(std::uint32_t layers) const {
  std::uint32_t result = 0;
  for (int layer = 0; layer < 32; ++layer) {
    if ((layers & LayerBit(layer)) != 0)
      result |= rows_[layer];
  }
  return result;
}

}  // namespace loftwing::engine

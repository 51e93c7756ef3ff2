#pragma once
// The mark on each copy of a reward pool: the name of the pool it goes back to.

#include <string>

#include "engine/core/component.h"

namespace loftwing::game {

class CoinPooledObject : public engine::Component {
 public:
  void SetType(std::string poolType) { type = std::move(poolType); }
  const std::string& GetPoolObjectType() const { return type; }

  std::string type;
};

}  // namespace loftwing::game

/*
 * Reports the coin balance by searching the loaded scenes on each call; without a current runtime
 * it gives 0 too.
 */
#include "game/services/coin_count.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace loftwing::game {

std::int64_t CurrentCoinCount() {
  const engine::Runtime* runtime = engine::Runtime::Current();
  const CoinCountSource* source =
      runtime != nullptr ? runtime->scenes().FindFirstObjectOfType<CoinCountSource>() : nullptr;
  return source != nullptr ? source->GetCoinCount() : 0;
}

}  // namespace loftwing::game

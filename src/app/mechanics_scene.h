#pragma once
// The "mechanics" scene: the kit's small mechanics placed on a meadow to play and test them: the
// aim thrown at coloured items, a path drawn on the grass, the level's collection targets (the O
// key collects a red item) and a cursor that follows the pointer.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kMechanicsSceneName = "mechanics";

void RegisterMechanicsScene(engine::Runtime& runtime);

}  // namespace loftwing::app

#pragma once
// The "maps" scene: the level map under the world strip on a sky page over the level manager, to
// look at the maps (screenshots, scripts) until the home screen carries them.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kMapsSceneName = "maps";

void RegisterMapsScene(engine::Runtime& runtime);

}  // namespace loftwing::app

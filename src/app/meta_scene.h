#pragma once
// The "meta" scene: the games around the flights, on a sky page over the economy's managers, for
// tests and screenshots. It holds the top bar (lives and coins), the prize wheel's button and its
// popups, and a column of page slots for the other meta pieces.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kMetaSceneName = "meta";

void RegisterMetaScene(engine::Runtime& runtime);

}  // namespace loftwing::app

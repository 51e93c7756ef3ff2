#pragma once
// The "meta" scene: the games around the flights, on a sky page over the economy's managers, for
// tests and screenshots. It holds the top bar (lives and coins) over three pages under their tabs:
// the prize wheel's button with the feature gauge, the challenge list and the leaderboard.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kMetaSceneName = "meta";

void RegisterMetaScene(engine::Runtime& runtime);

}  // namespace loftwing::app

#pragma once
// Registers the game's scenes and templates with the runtime, and names the scene the app starts
// on.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kBootSceneName = "Boot";

void RegisterScenes(engine::Runtime& runtime);

}  // namespace loftwing::app

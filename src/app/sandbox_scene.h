#pragma once
// The `sandbox` scene: a course, a finish gate, a launched body that tumbles, a follow camera, a
// puff of dust and a line of screen text, so the whole presentation stack can be seen working.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kSandboxSceneName = "sandbox";

void RegisterSandboxScene(engine::Runtime& runtime);

}  // namespace loftwing::app
